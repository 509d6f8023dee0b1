#include "glimworth/canvas/effects/adjust_image_command.h"

#include "glimworth/document/edit_bracket.h"

namespace glimworth {

void AdjustImage(EditorState& state, DocumentView& view, const std::function<bool()>& showDialog)
{
    const Selection& selection = state.Sel;
    const bool onImage = !selection.Selected && !selection.BatchMode;
    if (onImage && !CopyCurrentImageToBuffer(state))
        return;
    if (!showDialog()) {
        if (selection.Selected)
            view.DrawSelection();
        else
            view.RedrawIcon(false, false);
        return;
    }
    // The dialog changed only the buffer, so the snapshot holds the image as
    // it was. (SelStart would copy the image over the adjusted buffer.)
    if (onImage)
        AddUndo(state, view);
    else
        state.Document.Saved = false;
    SelEnd(state, view);
}

} // namespace glimworth
