#pragma once
#include <cstdint>

class QPushButton;

namespace glimworth {

// Shows a colour (an RGB value) as a button's face.
void PaintButtonColor(QPushButton& button, int32_t color);

} // namespace glimworth
