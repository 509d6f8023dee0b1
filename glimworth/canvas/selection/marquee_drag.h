#pragma once
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Dragging a floating selection by its marquee. Positions are canvas pixels
// relative to the marquee's top-left corner, which moves with the selection;
// buttons and shift are as the canvas pointer takes them (1 left, 2 right,
// 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
class MarqueeDrag {
public:
    MarqueeDrag(EditorState& state, DocumentView& view, CanvasView& canvas) : state_(state), view_(view), canvas_(canvas) {}

    // Remembers the grabbed cell of the selection.
    void Press(double x, double y);
    // The left button alone moves the selection by whole cells so that the
    // grabbed cell stays under the pointer; with Ctrl alone the first step of
    // a press leaves a copy committed behind. Without a button the status bar
    // tells the colour of the selection cell under the pointer.
    void Move(int buttons, int shift, double x, double y);
    // Arms the Ctrl copy for the next press.
    void Release() { stampArmed_ = true; }

private:
    EditorState& state_;
    DocumentView& view_;
    CanvasView& canvas_;
    int grabX_ = 0;
    int grabY_ = 0;
    bool stampArmed_ = true;
};

} // namespace glimworth
