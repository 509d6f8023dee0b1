#pragma once
#include <array>
#include <random>

#include "glimworth/canvas/tools/canvas_pointer.h"
#include "glimworth/canvas/selection/marquee_drag.h"
#include "glimworth/canvas/ui/drag_key_guard.h"

class QLabel;
class QTimer;

namespace glimworth {

class SelectionMarquee;
class SelectionOutline;
class ToolsPanel;

// The main window's canvas-editing parts: the pointer flow and the marquee
// drag with their controls, the status panels they write, the edit timer.
// Owned by frmMain, which is one class over several files; these are the
// members its canvas-editing files share.
struct CanvasEditing {
    CanvasEditing(EditorState& state, DocumentView& view, CanvasView& canvas)
        : Random(std::random_device{}()),
          Pointer(state, view, canvas, [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(Random); }),
          Drag(state, view, canvas), KeyGuard([this] { return Pointer.Drawing(); })
    {
    }

    std::mt19937 Random;  // the airbrush's scatter, seeded afresh each run
    CanvasPointer Pointer;
    MarqueeDrag Drag;
    DragKeyGuard KeyGuard;
    bool MarqueeHeld = false;           // a press on the marquee until its release
    bool CanvasShowsSelection = false;  // the overlay flag of the last canvas repaint asked for
    bool BufferAsWritten = false;       // the selection buffer shows as it will be written (Adjust Image)
    bool ClipboardHasPicture = false;   // as the clipboard last announced

    ToolsPanel* Tools = nullptr;
    SelectionOutline* Band = nullptr;   // the Select tool's rubber band
    SelectionOutline* Border = nullptr; // a floating selection's dotted border
    SelectionMarquee* imgSelection = nullptr; // takes the mouse over a floating selection
    std::array<QLabel*, 3> Panels{};    // status panels 2, 3 and 4
    QTimer* Timer = nullptr;
};

} // namespace glimworth
