/*
 * Brackets each effect that rewrites the current image. SelStart reads the Selection flags to
 * decide whether to take an undo snapshot and copy the image into the buffer. The effect then
 * edits only the buffer. SelEnd trims the buffer to the image's depth and, in image mode only,
 * writes it back. AddUndo and CopyCurrentImageToBuffer are the two halves of SelStart's image-mode
 * path and can be called on their own. SelStart must run before the effect and SelEnd after it.
 */
#include "glimworth/document/edit_bracket.h"

#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/slab_copy.h"

namespace glimworth {

void AddUndo(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    // This is set before the image check, so the document counts as changed even when there is no
    // image to snapshot.
    document.Saved = false;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    state.Undo.Undo.Push(document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)], info.MaxX, info.MaxY);
    view.UndoRepeatChanged();
}

bool SelStart(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    document.Saved = false;
    // Selection and batch modes already have their buffer, so there is no snapshot and no copy,
    // and the call cannot fail.
    if (selection.Selected || selection.BatchMode)
        return true;
    if (!document.HasImage(document.CurrentIcon))
        return false;
    AddUndo(state, view);
    return CopyCurrentImageToBuffer(state);
}

bool CopyCurrentImageToBuffer(EditorState& state)
{
    const IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return false;
    const PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    selection.ResizeBuffer(info.MaxX, info.MaxY);
    selection.SelLeft = 0;
    selection.SelTop = 0;
    CopySlabToBuffer(image, info.MaxX, info.MaxY, selection.SelPixels);
    return true;
}

void SelEnd(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // This runs before the mode test so the buffer is trimmed to the depth in every mode, and
    // before the write-back so the image receives the trimmed pixels.
    ReapplyCurrentDepth(state, view);
    if (selection.BatchMode)
        return;
    if (selection.Selected) {
        view.DrawSelection();
        return;
    }
    CopyBufferToSlab(selection.SelPixels, document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)],
                     info.MaxX, info.MaxY);
    view.RedrawIcon(false, false);
}

void ReapplyCurrentDepth(EditorState& state, DocumentView& view)
{
    const IconDocument& document = state.Document;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const int16_t depth = document.Info(document.CurrentIcon).BitDepth;
    // The tests are not exclusive. A 1-bit or 4-bit image also goes through the conversion for
    // depths up to 24, after its own. A 32-bit image goes through none.
    if (depth == 1)
        ConvertIconToMonochrome(state, view, true);
    if (depth == 4)
        ConvertIconTo16Colors(state, view, true);
    if (depth <= 24)
        ConvertIconTo256Colors(state, view, true);
}

} // namespace glimworth
