#pragma once
#include <cstdint>
#include <string>

#include "glimworth/canvas/tools/tool.h"

namespace glimworth {

// What the canvas tools tell the window beyond the document's own news
// (DocumentView): the status panels, the canvas repaint of a live preview,
// the rubber band, the current tool and hotspot mode. The main window
// implements it; tests record it. Every member has a do-nothing default.
class CanvasView {
public:
    virtual ~CanvasView() = default;

    // Status panels 2 (colour under the pointer), 3 (cell) and 4 (drag size).
    virtual void SetStatusPanel(int /*panel*/, const std::string& /*text*/) {}
    // Repaints the canvas alone (no actual-size preview), with the selection
    // buffer over the image when showSelection is set.
    virtual void DrawIcon(bool /*showSelection*/) {}
    // The rubber band of the Select tool over cells left..left + maxX and
    // top..top + maxY, or none.
    virtual void ShowBand(int /*left*/, int /*top*/, int /*maxX*/, int /*maxY*/) {}
    virtual void HideBand() {}
    // The tool became current: its button shows pressed, the canvas takes its
    // pointer and its option panel is shown.
    virtual void ToolChanged(Tool /*tool*/) {}
    // Hotspot mode: the next press on the canvas sets the cursor's hotspot.
    virtual bool HotspotMode() const { return false; }
    // The press set the hotspot: hotspot mode ends and the tool's pointer returns.
    virtual void EndHotspotMode() {}
    // The Text tool's dialog. True when it placed its text into a floating
    // selection.
    virtual bool ShowTextDialog() { return false; }
    // The colour panel's DoColor: makes a colour (RGB or special) and its
    // alpha the colour of mouse button 1 (fore) or 2 (back) and shows it.
    virtual void DoColor(int32_t /*color*/, int32_t /*alpha*/, int16_t /*button*/) {}
};

} // namespace glimworth
