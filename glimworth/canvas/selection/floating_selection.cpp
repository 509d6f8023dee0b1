/*
 * Manages the floating selection buffer in state.Sel. LiftRectangle copies a rectangle of the
 * current image into SelPixels and fills the hole. SelectAll commits any smaller float, takes an
 * undo snapshot, switches tool and lifts the whole image. ClearSelection drops the buffer, and
 * SetSelectionNothing blanks its colours.
 */
#include "glimworth/canvas/selection/floating_selection.h"

#include <cmath>

#include "glimworth/canvas/tools/choose_tool.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/edit_bracket.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

// This floors rather than truncating toward zero, so negative values round down.
int16_t FixPix(double value) { return static_cast<int16_t>(std::floor(value)); }

void SetSelectionNothing(Selection& selection)
{
    PixelBuffer& cells = selection.SelPixels;
    for (int y = 0; y <= cells.MaxY(); ++y)
        for (int x = 0; x <= cells.MaxX(); ++x)
            cells.at(x, y, PixelSlab::ColourPlane) = EmptyColor;
}

void LiftRectangle(EditorState& state, DocumentView& view, int left, int top, int maxX, int maxY)
{
    IconDocument& document = state.Document;
    Selection& sel = state.Sel;
    // maxX and maxY are last indices, so the buffer holds maxX + 1 by maxY + 1 cells.
    sel.ResizeBuffer(static_cast<int16_t>(maxX), static_cast<int16_t>(maxY));
    sel.SelLeft = static_cast<int16_t>(left);
    sel.SelTop = static_cast<int16_t>(top);
    PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
                sel.SelPixels.at(x, y, plane) = image.at(left + x, top + y, plane);
            // Each cell is copied before it is overwritten in the same pass.
            image.at(left + x, top + y, PixelSlab::ColourPlane) = state.Drawing.BackColor;
            image.at(left + x, top + y, PixelSlab::TransparencyPlane) = 0;
        }
    sel.Selected = true;
    view.DrawSelection();
}

void SelectAll(EditorState& state, DocumentView& view, CanvasView& canvas)
{
    IconDocument& document = state.Document;
    Selection& sel = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // When a float already covers the image, nothing is done, and no undo snapshot is taken.
    if (sel.Selected && sel.SelMaxX >= info.MaxX && sel.SelMaxY >= info.MaxY)
        return;
    SetSelection(state, view);
    AddUndo(state, view);
    ChooseTool(state, view, canvas, Tool::Select);
    LiftRectangle(state, view, 0, 0, info.MaxX, info.MaxY);
}

void ClearSelection(EditorState& state, DocumentView& view)
{
    // Resizing to last indices 0 leaves a single-cell buffer.
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.Selected = false;
    view.RedrawIcon(false, false);
}

} // namespace glimworth
