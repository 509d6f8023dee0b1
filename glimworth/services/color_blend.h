#pragma once
#include <cstdint>

namespace glimworth {

// Channels of an RGB value (red in the low byte).
constexpr int GetRed(int32_t color) { return color & 0xFF; }
constexpr int GetGreen(int32_t color) { return (color >> 8) & 0xFF; }
constexpr int GetBlue(int32_t color) { return (color >> 16) & 0xFF; }

// color1 moved toward color2 by weight / 255, each channel rounded half to
// even. The weight is first limited to 0..255 and 1 is taken as 0; the caller
// sees these changes. 0 when color2 is TransparentColor or InverseColor.
int32_t BlendColors(int32_t color1, int32_t color2, int32_t& weight);

} // namespace glimworth
