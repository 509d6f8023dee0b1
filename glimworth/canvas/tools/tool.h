#pragma once
#include <cstdint>

namespace glimworth {

// The drawing tools, by their button on the tools toolbar (the value kept in
// DrawingState::ToolIndex).
enum class Tool : int16_t {
    Select = 1,
    Fill = 2,
    Airbrush = 3,
    Text = 4,
    PickColor = 5,
    Pencil = 6,
    Line = 7,
    Gradient = 8,
    Ellipse = 9,
    Rectangle = 10,
};

constexpr int ToolCount = 10;

// Line, gradient, ellipse and rectangle: previewed while dragged, drawn at the release.
constexpr bool IsShapeTool(Tool tool)
{
    return tool == Tool::Line || tool == Tool::Gradient || tool == Tool::Ellipse || tool == Tool::Rectangle;
}

} // namespace glimworth
