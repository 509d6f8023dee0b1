/*
 * Moves a floating selection with the mouse. Press records which selection cell was grabbed. Each
 * left-button Move then shifts SelLeft and SelTop by the cells between that grab and the pointer.
 * Positions are relative to the marquee, which moves too, so the offset falls to zero once the
 * grabbed cell is back under the pointer.
 */
#include "glimworth/canvas/selection/marquee_drag.h"

#include <algorithm>
#include <cstdint>

#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/colours/status_text.h"
#include "glimworth/document/commit_selection.h"

namespace glimworth {

namespace {
int16_t Moved(int16_t position, int by)
{
    // The result saturates instead of wrapping, e.g. 32760 moved by 20 stays 32767. The + 0 makes
    // all three clamp arguments int.
    return static_cast<int16_t>(std::clamp(position + by, INT16_MIN + 0, INT16_MAX + 0));
}
} // namespace

void MarqueeDrag::Press(double x, double y)
{
    const double zoom = state_.Drawing.PixelSize;
    grabX_ = static_cast<int>(x / zoom);
    grabY_ = static_cast<int>(y / zoom);
}

void MarqueeDrag::Move(int buttons, int shift, double x, double y)
{
    Selection& sel = state_.Sel;
    const double zoom = state_.Drawing.PixelSize;
    const int cellX = FixPix(x / zoom);
    const int cellY = FixPix(y / zoom);
    if (buttons != 1) {
        // The cell is checked against both the selection's last cell and its buffer's bounds
        // before the buffer is read.
        if (cellX >= 0 && cellY >= 0 && cellX <= sel.SelMaxX && cellY <= sel.SelMaxY && cellX <= sel.SelPixels.MaxX() &&
            cellY <= sel.SelPixels.MaxY())
            canvas_.SetStatusPanel(2, StatusText(state_.Document, sel.SelPixels.at(cellX, cellY, 0),
                                                 sel.SelPixels.at(cellX, cellY, 1)));
        return;
    }
    // With the grab at 3 and the pointer at cell 5, the selection moves 2 cells.
    sel.SelTop = Moved(sel.SelTop, cellY - grabY_);
    sel.SelLeft = Moved(sel.SelLeft, cellX - grabX_);
    view_.DrawSelection();
    // Only Ctrl alone (2) stamps, and once per press until Release re-arms it. Selected is set
    // again after the commit so the same pixels keep floating.
    if (shift == 2 && stampArmed_) {
        stampArmed_ = false;
        SetSelection(state_, view_);
        sel.Selected = true;
        view_.DrawSelection();
    }
}

} // namespace glimworth
