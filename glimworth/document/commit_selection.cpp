/*
 * Commits the floating selection into the current image. Each cell where selection and image
 * overlap is combined through SelectionOverPixel, and the resulting colour is written back;
 * transparency is written only for 32-bit images. AddUndo snapshots the image first. The selection
 * stops floating and the canvas is redrawn even when there is no current image.
 */
#include "glimworth/document/commit_selection.h"

#include <algorithm>

#include "glimworth/document/edit_bracket.h"
#include "glimworth/document/selection_over_pixel.h"

namespace glimworth {

void SetSelection(EditorState& state, DocumentView& view)
{
    Selection& sel = state.Sel;
    IconDocument& document = state.Document;
    if (!sel.Selected)
        return;
    if (document.HasImage(document.CurrentIcon)) {
        AddUndo(state, view); // the image changes, whatever the selection came from
        PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
        const IconImageInfo& info = document.Info(document.CurrentIcon);
        // The last column is bounded by the image, the selection extent and its pixel slab; for
        // example, SelLeft 30 with both selection bounds 5 and image MaxX 31 ends at 31, not 35.
        const int lastX = std::min<int>(info.MaxX, sel.SelLeft + std::min<int>(sel.SelMaxX, sel.SelPixels.MaxX()));
        const int lastY = std::min<int>(info.MaxY, sel.SelTop + std::min<int>(sel.SelMaxY, sel.SelPixels.MaxY()));
        // Starting at 0 clips a selection that hangs off the top or left, and x - SelLeft then
        // skips its cells outside the image.
        for (int y = std::max<int>(0, sel.SelTop); y <= lastY; ++y)
            for (int x = std::max<int>(0, sel.SelLeft); x <= lastX; ++x) {
                const PixelValue selected{sel.SelPixels.at(x - sel.SelLeft, y - sel.SelTop, PixelSlab::ColourPlane),
                                          sel.SelPixels.at(x - sel.SelLeft, y - sel.SelTop, PixelSlab::TransparencyPlane)};
                const PixelValue present{image.at(x, y, PixelSlab::ColourPlane),
                                         image.at(x, y, PixelSlab::TransparencyPlane)};
                const PixelValue result = SelectionOverPixel(present, selected, sel.SelOpaque, state.Drawing.BackColor);
                image.at(x, y, PixelSlab::ColourPlane) = result.Color;
                if (info.BitDepth == 32)
                    image.at(x, y, PixelSlab::TransparencyPlane) = result.Transparency;
            }
    }
    // The selection no longer floats when the window redraws, so the marquee goes.
    sel.Selected = false;
    view.RedrawIcon(false, false);
}

} // namespace glimworth
