/*
 * Helpers that give a wizard its picture. They supply the open dialog's filter and load a file
 * into a throwaway Selection, so only its pixels come back. They also shrink a picture that is too
 * large into a square while keeping its proportions.
 */
#include "glimworth/wizards/wizard_picture.h"

#include "glimworth/document/imports/picture_import.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/services/language.h"
#include "glimworth/services/scale_to_fit.h"

namespace glimworth {

std::string WizardPictureFilter()
{
    return GetLangString(
        "Constants", "OpenImageFilter",
        "All Supported Formats (*.bmp, *.gif, *.jpg, *.png, *.ico, *.psd)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.psd|"
        "Bitmap Images (*.bmp)|*.bmp|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
        "PNG Images (*.png)|*.png|Icon Files (*.ico)|*.ico|Adobe Photoshop Images (*.psd)|*.psd");
}

std::optional<PixelBuffer> LoadWizardPicture(EditorState& state, Questions& questions, DocumentView& view,
                                             const std::string& path, ProgressBarControl* bar, double share)
{
    Selection work;
    // The import fills a local Selection, so the editor's own selection is untouched and the
    // pixels can be moved out at the end.
    if (!ImportImageFile(work, state.MessagesXml, questions, view, path, bar, share))
        return std::nullopt;
    return std::move(work.SelPixels);
}

bool FitWizardPicture(PixelBuffer& picture, int lastIndex, const ResampleProgress& progress)
{
    const int maxX = picture.MaxX();
    const int maxY = picture.MaxY();
    // Example: with lastIndex 31, a 32 x 20 picture (MaxX 31, MaxY 19) is kept as it is, while a
    // 64 x 20 one (MaxX 63) is resized.
    if (maxX <= lastIndex && maxY <= lastIndex)
        return true;
    return ResizeBuffer(picture, ScaleWidthToFit(maxX, maxY, lastIndex), ScaleHeightToFit(maxX, maxY, lastIndex),
                        progress);
}

} // namespace glimworth
