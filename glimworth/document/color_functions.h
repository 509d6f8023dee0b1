#pragma once
#include <cstdint>

namespace glimworth {

// Channels of an RGB value (red in the low byte). A special colour gives the
// bytes of its own (negative) value.
constexpr int GetRed(int32_t color) { return color & 0xFF; }
constexpr int GetGreen(int32_t color) { return (color >> 8) & 0xFF; }
constexpr int GetBlue(int32_t color) { return (color >> 16) & 0xFF; }

// The colour with every channel turned to 255 minus itself.
int32_t InvertColor(int32_t color);

// color1 moved toward color2 by weight / 255. The weight is taken within
// 0..255 and a weight of 1 counts as 0; each channel is rounded to the nearest
// whole number, halves to even. 0 when color2 is TransparentColor or
// InverseColor; color1 is not tested for special values.
int32_t BlendColors(int32_t color1, int32_t color2, int32_t weight);

} // namespace glimworth
