#pragma once
#include <cstdint>

class QPushButton;

namespace glimworth {

// Shows a colour (an RGB value) as a button's face, flat within a border of
// its own. Disabled, the button shows as the desktop's style shows a
// disabled control: the colour washed toward the disabled ground of the
// window it stands in, within a grey border; enabled again, it shows its
// colour again.
void PaintButtonColor(QPushButton& button, int32_t color);

// The face of a disabled colour button: the colour most of the way toward
// the ground, so that it still tells which colour it holds.
int32_t DisabledButtonColor(int32_t color, int32_t ground);

} // namespace glimworth
