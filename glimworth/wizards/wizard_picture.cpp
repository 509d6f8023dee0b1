#include "glimworth/wizards/wizard_picture.h"

#include "glimworth/document/imports/picture_import.h"

namespace glimworth {

std::optional<PixelBuffer> LoadWizardPicture(EditorState& state, Questions& questions, DocumentView& view,
                                             const std::string& path, ProgressBarControl* bar, double share)
{
    Selection work;
    if (!ImportImageFile(work, state.MessagesXml, questions, view, path, bar, share))
        return std::nullopt;
    return std::move(work.SelPixels);
}

} // namespace glimworth
