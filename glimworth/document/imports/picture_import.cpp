/*
 * Chooses a reader for a picture by the path's last three characters and turns the failures that
 * the readers leave unreported into the corrupt-file message. The EditorState overload only
 * forwards the editor's selection and messages text to the Selection overload. The PSD and ICO
 * readers report their own failures; a failed PNG load or a Failed outcome of the picture loader
 * goes through ReportCorruptPicture, which clears the busy pointer and status text before showing
 * the message. A Declined outcome returns false with no message, since the user chose it.
 */
#include "glimworth/document/imports/picture_import.h"

#include <algorithm>
#include <cctype>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/imports/icon_import.h"
#include "glimworth/document/imports/import_messages.h"
#include "glimworth/document/imports/photoshop_import.h"
#include "glimworth/document/imports/picture_loader_import.h"
#include "glimworth/document/imports/png_import.h"

namespace glimworth {

namespace {
std::string UpperExtension(const std::string& path)
{
    // A path shorter than three characters is taken whole: "a.PnG" gives "PNG", "ab" gives "AB",
    // and an empty path gives an empty text, which falls through to the picture loader.
    std::string last = path.substr(path.size() - std::min<std::size_t>(3, path.size()));
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::toupper(c); });
    return last;
}

// Always false, so that a caller can end with `return reader(...) || ReportCorruptPicture(...)`.
bool ReportCorruptPicture(Questions& questions, DocumentView& view)
{
    view.SetBusy(false);
    view.SetStatusText("");
    ShowFailure(questions, CorruptFileText());
    return false;
}
} // namespace

bool ImportImageFile(EditorState& state, Questions& questions, DocumentView& view, const std::string& picturePath,
                     ProgressBarControl* progressBar, double share)
{
    return ImportImageFile(state.Sel, state.MessagesXml, questions, view, picturePath, progressBar, share);
}

bool ImportImageFile(Selection& target, std::string& messagesXml, Questions& questions, DocumentView& view,
                     const std::string& picturePath, ProgressBarControl* progressBar, double share)
{
    const std::string extension = UpperExtension(picturePath);
    if (extension == "PSD")
        return ReadPSDFile(target, questions, view, picturePath);
    if (extension == "ICO")
        return ImportIconImage(target, questions, picturePath);
    if (extension == "PNG")
        return ImportPNGFile(target, picturePath) || ReportCorruptPicture(questions, view);
    // Failed leaves the switch to reach the report below, while Declined returns at once without a
    // message.
    switch (ImportWithPictureLoader(target, messagesXml, questions, view, picturePath, progressBar, share)) {
    case PictureLoadOutcome::Imported: return true;
    case PictureLoadOutcome::Declined: return false;
    case PictureLoadOutcome::Failed: break;
    }
    return ReportCorruptPicture(questions, view);
}

} // namespace glimworth
