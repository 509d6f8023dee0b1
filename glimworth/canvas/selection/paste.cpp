/*
 * Turns the clipboard picture into a floating selection, running the checks from cheapest to
 * costliest. The buffer limit is tested before anything is committed, and the large-picture
 * question comes after SetSelection. Only then is the picture decoded, under a busy cursor and
 * status text. The decoded cells replace the selection buffer, SelMaxX and SelMaxY take its last
 * column and row, and FloatPictureOverImage places it.
 */
#include "glimworth/canvas/selection/paste.h"

#include "glimworth/canvas/selection/float_picture.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/imports/import_limits.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
// A picture of 331 x 10 asks first; one of 330 x 330 does not.
constexpr int LargestUnquestionedSide = 330;

void Report(Questions& questions, const char* key, const char* text)
{
    // The text comes from the Messages section, with the given English as fallback.
    ShowFailure(questions, GetLangString("Messages", key, text));
}

bool AgreesToLargePicture(EditorState& state, Questions& questions)
{
    const std::string text = GetLangString("Messages", "PastePicture",
                                           "You are pasting a very large picture into Glimworth.  It is reccomended "
                                           "that you paste images less than 300 x 300.  Continue?");
    return AgreesTo(state, questions, "PastePicture", text);
}
} // namespace

void Paste(EditorState& state, Questions& questions, DocumentView& view, CanvasView& canvas,
           const ClipboardPicture& picture)
{
    IconDocument& document = state.Document;
    if (!picture.Present() || !document.HasImage(document.CurrentIcon))
        return;
    const QSize size = picture.Size();
    if (!FitsImportBuffer(size.width(), size.height())) {
        Report(questions, "PasteTooLarge", "This picture is too large to paste.");
        return;
    }
    SetSelection(state, view);
    if ((size.width() > LargestUnquestionedSide || size.height() > LargestUnquestionedSide) &&
        !AgreesToLargePicture(state, questions))
        return;

    view.SetBusy(true);
    view.SetStatusText("Pasting Image...");
    std::optional<PixelBuffer> cells = picture.Cells();
    // Busy state and status text are cleared before the result is checked, so a failed read leaves
    // neither behind.
    view.SetBusy(false);
    view.SetStatusText("");
    if (!cells) {
        Report(questions, "PasteUnreadable", "The picture on the clipboard could not be read.");
        return;
    }

    Selection& sel = state.Sel;
    // The sizes are read before the move below takes the buffer out of cells.
    sel.SelMaxX = static_cast<int16_t>(cells->MaxX());
    sel.SelMaxY = static_cast<int16_t>(cells->MaxY());
    sel.SelPixels = std::move(*cells);
    // Only a successful paste marks the document unsaved.
    document.Saved = false;
    FloatPictureOverImage(state, view, canvas);
}

} // namespace glimworth
