/*
 * Saves the open icon as favicon.ico in a given desktop folder by briefly pointing the document at
 * that path and running the editor's normal save. Every outcome is reported through Questions
 * message boxes via Say. The document's file name and named flag are kept beforehand and put back
 * only when the save fails.
 */
#include "glimworth/wizards/favicon.h"

#include "glimworth/document/commands/save_document.h"
#include "glimworth/services/path_procedures.h"

namespace glimworth {
namespace {

// Returns the button pressed, which callers compare with answers such as AnswerYes.
int16_t Say(Questions& questions, const std::string& text, MessageButtons buttons, MessageIcon icon)
{
    MessageBoxRequest request;
    request.Text = text;
    request.Buttons = buttons;
    request.Icon = icon;
    return questions.MessageBox(request);
}

} // namespace

std::string FaviconTarget(const std::string& desktopFolder)
{
    if (!FolderExists(desktopFolder))
        return {};
    // AddBackslash puts a separator before the name whether or not desktopFolder already ends with
    // one.
    return AddBackslash(desktopFolder) + "favicon.ico";
}

bool SaveFavicon(EditorState& state, DocumentView& view, Questions& questions, const std::string& desktopFolder)
{
    const std::string target = FaviconTarget(desktopFolder);
    if (target.empty()) {
        Say(questions, "Your Desktop folder could not be found.  Your icon was not saved.", MessageButtons::OK,
            MessageIcon::Critical);
        return false;
    }
    // Any answer but Yes, including a dismissed box, returns before the document is touched.
    if (FileExists(target) && Say(questions, target + "\r\nThis file already exists.  Would you like to overwrite it?",
                                  MessageButtons::YesNo, MessageIcon::Exclamation) != AnswerYes)
        return false;

    IconDocument& document = state.Document;
    // Kept so that a failed save can restore the document's previous binding.
    const std::string oldName = document.FileName;
    const bool oldNamed = document.FileNamed;
    document.FileName = target;
    document.FileNamed = true;
    if (!SaveDocument(state, view, questions, false)) {
        document.FileName = oldName;
        document.FileNamed = oldNamed;
        // The caption is refreshed once the old name is back.
        view.CaptionChanged();
        Say(questions, "Your icon was not saved.", MessageButtons::OK, MessageIcon::Critical);
        return false;
    }
    Say(questions, "Your icon has been saved as 'favicon.ico' on your Desktop.", MessageButtons::OK,
        MessageIcon::Information);
    return true;
}

} // namespace glimworth
