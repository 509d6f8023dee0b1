/*
 * Sets a button's drawing colour and the alpha the tools draw with, in DrawingState only.
 */
#include "glimworth/canvas/do_color.h"

#include <algorithm>

#include "glimworth/services/special_colors.h"

namespace glimworth {

void DoColor(EditorState& state, int32_t color, int32_t alpha, int box)
{
    if (box == 0)
        return;
    DrawingState& drawing = state.Drawing;
    if (box == 1)
        drawing.ForeColor = color;
    if (box == 2)
        drawing.BackColor = color;
    const bool special = color == TransparentColor || color == InverseColor;
    // Any box but 0, including boxes past 2, updates the alpha; an alpha of 300 becomes 255.
    drawing.Alpha = static_cast<int16_t>(special ? 255 : std::clamp(alpha, 0, 255));
}

} // namespace glimworth
