/*
 * Turns pointer events into tool actions. Press either sets the hotspot, commits a floating
 * selection, or starts a stroke and treats the press as a first move. A stroke means one undo
 * snapshot and an emptied repeat stack, plus a cleared full-image preview buffer for shape tools.
 * Move skips the last cell, updates the end cell, colours and status, and runs the tool while
 * drawing_ holds. Release finishes the stroke: PickColor returns to Pencil, Select lifts the band,
 * shapes commit, then it repaints and reports.
 */
#include "glimworth/canvas/tools/canvas_pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "glimworth/canvas/tools/choose_tool.h"
#include "glimworth/canvas/tools/flood_fill.h"
#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/tools/gradient.h"
#include "glimworth/canvas/tools/pixel_plotting.h"
#include "glimworth/canvas/tools/shapes.h"
#include "glimworth/canvas/colours/status_text.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/edit_bracket.h"

namespace glimworth {

namespace {
// lastX_ and lastY_ are reset to this value so that no real cell matches them.
constexpr int Reach = 256;

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Returns -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }
} // namespace

CanvasPointer::CanvasPointer(EditorState& state, DocumentView& view, CanvasView& canvas, UniformRandom random)
    : state_(state), view_(view), canvas_(canvas), random_(std::move(random))
{
}

CanvasPointer::Cell CanvasPointer::CellAt(double x, double y) const
{
    // Truncated toward zero: up to one cell left of or above the canvas is cell 0.
    const double zoom = std::max<int>(state_.Drawing.PixelSize, 1);
    // The clamp to the int16_t range keeps the later int16_t casts from wrapping; a zoom of at
    // least 1 avoids dividing by zero.
    const auto cell = [zoom](double position) {
        return static_cast<int>(std::clamp(std::trunc(position / zoom), -32768.0, 32767.0));
    };
    return {cell(x), cell(y)};
}

bool CanvasPointer::WithinReach(Cell cell)
{
    return std::abs(cell.X) <= Reach && std::abs(cell.Y) <= Reach;
}

void CanvasPointer::ConstrainToSquare(int shift)
{
    // Shift must be alone; Shift+Ctrl (3) leaves the offset free.
    if (shift != 1)
        return;
    const int dx = endX_ - startX_;
    const int dy = endY_ - startY_;
    // The longer side wins and each sign is kept: from (2,2) to (5,9) the end becomes (9,9). An
    // axis with no offset stays put, since Sign(0) is 0.
    const int d = std::max(std::abs(dx), std::abs(dy));
    endX_ = static_cast<int16_t>(startX_ + Sign(dx) * d);
    endY_ = static_cast<int16_t>(startY_ + Sign(dy) * d);
}

void CanvasPointer::ClampToImage()
{
    const IconDocument& document = state_.Document;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // Only the end cell is clamped; the start may still lie outside.
    endX_ = std::clamp<int16_t>(endX_, 0, info.MaxX);
    endY_ = std::clamp<int16_t>(endY_, 0, info.MaxY);
}

void CanvasPointer::TakeColours(int button, bool middleTakesBackColor)
{
    const DrawingState& drawing = state_.Drawing;
    // During a move, several held buttons, e.g. 3, match neither case and keep the previous
    // colours.
    if (button == 1) {
        drawColor_ = drawing.ForeColor;
        secondColor_ = drawing.BackColor;
    } else if (button == 2) {
        drawColor_ = drawing.BackColor;
        secondColor_ = drawing.ForeColor;
    } else if (middleTakesBackColor) {
        drawColor_ = drawing.BackColor;
    }
}

void CanvasPointer::ShowStatus(int buttons)
{
    const IconDocument& document = state_.Document;
    // The colour shows only over a real image cell; the position panel always updates.
    if (IsImageCell(state_.Document, endX_, endY_))
        canvas_.SetStatusPanel(2, StatusText(document, document.Pixel(document.CurrentIcon, endX_, endY_, 0),
                                             document.Pixel(document.CurrentIcon, endX_, endY_, 1)));
    // The position is 1-based: cell (0,0) shows "1 x 1".
    canvas_.SetStatusPanel(3, SizeText(endX_ + 1, endY_ + 1));
    if (buttons != 0)
        canvas_.SetStatusPanel(4, SizeText(endX_ - startX_ + 1, endY_ - startY_ + 1));
}

void CanvasPointer::Press(int button, int shift, double x, double y)
{
    drawing_ = true;
    const Cell cell = CellAt(x, y);
    startX_ = endX_ = static_cast<int16_t>(cell.X);
    startY_ = endY_ = static_cast<int16_t>(cell.Y);
    // Any press marks the document unsaved, even one that only sets the hotspot.
    state_.Document.Saved = false;

    if (canvas_.HotspotMode()) {
        // With drawing_ cleared, the moves and release that follow draw nothing.
        drawing_ = false;
        state_.Document.DocProps.HotspotX = endX_;
        state_.Document.DocProps.HotspotY = endY_;
        view_.RedrawIcon(false, false);
        canvas_.EndHotspotMode();
        return;
    }
    if (state_.Sel.Selected) {
        // The drag that follows runs the Select tool, current while a
        // selection floats, and so starts a new band.
        SetSelection(state_, view_);
        return;
    }
    StartStroke();
    // The press cell is drawn at once; the previous release reset lastX_ and lastY_, so it is not
    // skipped as a repeat.
    Move(button, shift, x, y);
}

void CanvasPointer::StartStroke()
{
    AddUndo(state_, view_);
    state_.Undo.Repeat.Clear();
    view_.UndoRepeatChanged();
    shapePreview_ = false;
    const IconDocument& document = state_.Document;
    if (!IsShapeTool(CurrentTool()) || !document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    Selection& sel = state_.Sel;
    // The preview buffer covers the whole image at origin (0,0), so preview cells map straight
    // onto image cells.
    sel.ResizeBuffer(info.MaxX, info.MaxY);
    sel.SelLeft = 0;
    sel.SelTop = 0;
    SetSelectionNothing(sel);
    shapePreview_ = true;
}

void CanvasPointer::Move(int buttons, int shift, double x, double y)
{
    const Cell cell = CellAt(x, y);
    // Repeating the last cell is skipped so a stroke handles each cell once; Select is exempt.
    if (cell.X == lastX_ && cell.Y == lastY_ && CurrentTool() != Tool::Select)
        return;
    // A cell out of reach leaves the end cell where it was.
    if (!WithinReach(cell))
        return;
    endX_ = static_cast<int16_t>(cell.X);
    endY_ = static_cast<int16_t>(cell.Y);
    ConstrainToSquare(shift);
    TakeColours(buttons, false);
    // Only Select clamps while moving, which keeps the band inside the image.
    if (CurrentTool() == Tool::Select)
        ClampToImage();
    ShowStatus(buttons);
    // A hover only updates the status. drawing_ is false after a hotspot press or a commit press.
    if (buttons == 0 || !drawing_)
        return;
    RunTool(buttons);
    lastX_ = endX_;
    lastY_ = endY_;
}

void CanvasPointer::RunTool(int buttons)
{
    IconDocument& document = state_.Document;
    const DrawingState& drawing = state_.Drawing;
    switch (CurrentTool()) {
    case Tool::Select:
        TrackBand();
        break;
    case Tool::PickColor:
        if (IsImageCell(state_.Document, endX_, endY_))
            canvas_.DoColor(document.Pixel(document.CurrentIcon, endX_, endY_, 0),
                            255 - document.Pixel(document.CurrentIcon, endX_, endY_, 1), static_cast<int16_t>(buttons));
        break;
    case Tool::Airbrush:
        DrawSpray(document, drawing.SpraySize, endX_, endY_, drawColor_, Transparency(), random_);
        break;
    case Tool::Pencil:
        DrawPen(document, drawing.PenShape, endX_, endY_, drawColor_, Transparency());
        break;
    case Tool::Fill:
        FillArea(document, endX_, endY_, drawColor_, Transparency());
        break;
    default:
        break;
    }
    // Shape tools fall to the default case above and draw here from the preview buffer; other
    // tools repaint the icon.
    if (shapePreview_)
        DrawShape(false);
    else
        view_.RedrawIcon(false, true);
}

void CanvasPointer::DrawShape(bool commit)
{
    const int32_t transparency = Transparency();
    switch (CurrentTool()) {
    case Tool::Line:
        DrawLine(state_, startX_, startY_, endX_, endY_, drawColor_, transparency, commit);
        break;
    case Tool::Rectangle:
        DrawRectangle(state_, startX_, startY_, endX_, endY_, drawColor_, transparency, commit);
        break;
    case Tool::Gradient:
        DrawGradient(state_, view_, startX_, startY_, endX_, endY_, drawColor_, secondColor_, transparency, commit);
        break;
    case Tool::Ellipse:
        DrawEllipse(state_, startX_, startY_, endX_, endY_, drawColor_, transparency, commit);
        break;
    default:
        // Tools without a shape return before the canvas repaint.
        return;
    }
    canvas_.DrawIcon(true);
}

std::optional<CanvasPointer::Band> CanvasPointer::BandFromCells() const
{
    // A band one cell wide or high selects nothing: a selection has at least 2 x 2 cells.
    if (endX_ == startX_ || endY_ == startY_)
        return std::nullopt;
    // E.g. cells 7 and 3 give Left 3 and MaxX 4, a band five cells wide.
    return Band{std::min(startX_, endX_), std::min(startY_, endY_), std::abs(endX_ - startX_),
                std::abs(endY_ - startY_)};
}

void CanvasPointer::TrackBand()
{
    if (const std::optional<Band> band = BandFromCells())
        canvas_.ShowBand(band->Left, band->Top, band->MaxX, band->MaxY);
    else
        canvas_.HideBand();
}

void CanvasPointer::EndBand()
{
    // Release took its end cell without clamping, so it is clamped here.
    ClampToImage();
    canvas_.HideBand();
    const std::optional<Band> band = BandFromCells();
    // Selected is cleared when the band is too thin or its corner is off the image.
    if (!band || !IsImageCell(state_.Document, band->Left, band->Top)) {
        state_.Sel.Selected = false;
        return;
    }
    LiftRectangle(state_, view_, band->Left, band->Top, band->MaxX, band->MaxY);
}

void CanvasPointer::Release(int button, int shift, double x, double y)
{
    // The state is saved before clearing, so the tool finishes only for a press that began a
    // stroke.
    const bool began = drawing_;
    drawing_ = false;
    shapePreview_ = false;
    // A release far off the canvas ends the stroke at the last cell it reached.
    if (const Cell cell = CellAt(x, y); WithinReach(cell)) {
        endX_ = static_cast<int16_t>(cell.X);
        endY_ = static_cast<int16_t>(cell.Y);
        ConstrainToSquare(shift);
    }
    canvas_.SetStatusPanel(4, "");
    // A release with no button ends here, with no repaint.
    if (button == 0)
        return;
    TakeColours(button, true);
    if (began) {
        const Tool tool = CurrentTool();
        if (tool == Tool::PickColor)
            ChooseTool(state_, view_, canvas_, Tool::Pencil);
        else if (tool == Tool::Select)
            EndBand();
        else if (IsShapeTool(tool))
            DrawShape(true);
    }
    canvas_.SetStatusPanel(3, "");
    // The selection is drawn into the repaint only while one floats.
    view_.RedrawIcon(state_.Sel.Selected, false);
    // The stroke may have filled a blank image or blanked one.
    view_.DoReports();
    // These resets make the next move always count as a new cell.
    lastX_ = Reach;
    lastY_ = Reach;
    if (state_.Sel.Selected)
        view_.DrawSelection();
}

} // namespace glimworth
