/*
 * Carries out the import in a fixed order: SetSelection commits any floating selection, and an
 * open-file dialog from the Questions service names the picture. ImportImageFile then reads the
 * picture into the selection while a WorkingWindow exists, and FloatPictureOverImage places it
 * over the image.
 */
#include "glimworth/canvas/selection/import_command.h"

#include <optional>

#include "glimworth/canvas/selection/float_picture.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/imports/picture_import.h"
#include "glimworth/document/working_window.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
// Each description is followed by its pattern, split by '|'. This text is the fallback when the
// language file has no OpenImageFilter entry.
constexpr const char* ImportFilter =
    "All Supported Formats (*.bmp, *.gif, *.jpg, *.png, *.ico, *.psd)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.psd|"
    "Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
    "PNG Images (*.png)|*.png|Icon Files (*.ico)|*.ico|Adobe Photoshop Images (*.psd)|*.psd";
} // namespace

void ImportImageCommand(EditorState& state, DocumentView& view, CanvasView& canvas, Questions& questions,
                        ProgressBarControl* progressBar)
{
    SetSelection(state, view);
    // The check comes after the commit; with no image in the current slot the dialog never opens.
    if (!state.Document.HasImage(state.Document.CurrentIcon))
        return;
    FileDialogRequest dialog;
    dialog.Kind = FileDialogKind::Open;
    dialog.Title = GetLangString("Constants", "ImportImage", "Import Image");
    dialog.Filter = GetLangString("Constants", "OpenImageFilter", ImportFilter);
    const std::optional<FileDialogReply> reply = questions.FileDialog(dialog);
    // No reply or an empty file name counts as a cancel.
    if (!reply || reply->FileName.empty())
        return;

    // The window lives until the function returns, so the float step below also runs while it is
    // shown.
    const WorkingWindow working(view);
    // On failure the importer has already reported, and nothing floats.
    if (!ImportImageFile(state, questions, view, reply->FileName, progressBar, 100))
        return;
    FloatPictureOverImage(state, view, canvas);
}

} // namespace glimworth
