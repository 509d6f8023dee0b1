#pragma once
#include <cstdint>
#include <optional>

#include "glimworth/canvas/tools/airbrush.h"
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/canvas/tools/tool.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The mouse on the canvas: every drawing tool's press, drag and release.
// Positions are canvas pixels from the top-left corner of cell (0, 0) (the
// canvas keeps the pointer during a drag, so they may lie outside it);
// buttons are 1 left, 2 right, 4 middle (a move passes the sum of the held
// ones) and shift 1 Shift, 2 Ctrl, 4 Alt. The current tool is
// DrawingState::ToolIndex.
//
// A press takes one undo snapshot for its whole stroke and empties the repeat
// stack, unless it sets the hotspot (hotspot mode) or commits a floating
// selection. The release repaints canvas and preview and has the inspector
// judge the image set again. A stroke handles each cell once; Shift alone
// makes the offset from the press cell square (squares, circles, 45-degree
// lines). Cells beyond 256 either way are ignored.
class CanvasPointer {
public:
    CanvasPointer(EditorState& state, DocumentView& view, CanvasView& canvas, UniformRandom random);

    void Press(int button, int shift, double x, double y);
    void Move(int buttons, int shift, double x, double y);
    void Release(int button, int shift, double x, double y);

    // A press began a stroke and its release has not come yet: commands that
    // would change the image under it must wait.
    bool Drawing() const { return drawing_; }
    // A line, rectangle, ellipse or gradient is dragged and its preview lives
    // in the selection buffer.
    bool ShapePreview() const { return shapePreview_; }

    int16_t StartX() const { return startX_; }
    int16_t StartY() const { return startY_; }
    int16_t EndX() const { return endX_; }
    int16_t EndY() const { return endY_; }

private:
    struct Cell {
        int X;
        int Y;
    };
    // The band's cells, the way the selection will hold them.
    struct Band {
        int Left, Top, MaxX, MaxY;
    };

    Tool CurrentTool() const { return static_cast<Tool>(state_.Drawing.ToolIndex); }
    Cell CellAt(double x, double y) const;
    static bool WithinReach(Cell cell);
    void ConstrainToSquare(int shift);
    void ClampToImage();
    void TakeColours(int button, bool middleTakesBackColor);
    int32_t Transparency() const { return 255 - state_.Drawing.Alpha; }
    void ShowStatus(int buttons);
    void StartStroke();
    void RunTool(int buttons);
    void DrawShape(bool commit);
    std::optional<Band> BandFromCells() const;
    void TrackBand();
    void EndBand();

    EditorState& state_;
    DocumentView& view_;
    CanvasView& canvas_;
    UniformRandom random_;

    int16_t startX_ = 0, startY_ = 0;
    int16_t endX_ = 0, endY_ = 0;
    int16_t lastX_ = 256, lastY_ = 256; // no image has a cell 256: the next cell always draws
    int32_t drawColor_ = 0;
    int32_t secondColor_ = 0;
    bool drawing_ = false;
    bool shapePreview_ = false;
};

} // namespace glimworth
