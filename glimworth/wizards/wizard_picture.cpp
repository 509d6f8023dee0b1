#include "glimworth/wizards/wizard_picture.h"

#include "glimworth/document/imports/picture_import.h"
#include "glimworth/services/language.h"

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
    if (!ImportImageFile(work, state.MessagesXml, questions, view, path, bar, share))
        return std::nullopt;
    return std::move(work.SelPixels);
}

} // namespace glimworth
