#pragma once
#include <cstdint>

namespace glimworth {

// Colours are RGB values with red in the low byte; these take the three low
// bytes as the channels whatever the value, special colours included.

constexpr int16_t GetRed(int32_t color) { return static_cast<int16_t>(color & 0xFF); }
constexpr int16_t GetGreen(int32_t color) { return static_cast<int16_t>((color >> 8) & 0xFF); }
constexpr int16_t GetBlue(int32_t color) { return static_cast<int16_t>((color >> 16) & 0xFF); }
int32_t InvertColor(int32_t color);

// The weight BlendColors uses: limited to 0..255, and 1 taken as 0.
int32_t ClampBlendWeight(int32_t weight);

// color1 moved toward color2 by ClampBlendWeight(weight) / 255, each channel
// rounded halves-to-even: weight 0 gives color1, 255 gives color2. 0 (black)
// when color2 is TransparentColor or InverseColor.
int32_t BlendColors(int32_t color1, int32_t color2, int32_t weight);

// A channel or number brought to 0, 128 or 255: 192 and above give 255, 81 to
// 191 give 128, 80 and below give 0.
int16_t QuantizeLevel(int32_t value);

// White when R + G + B is at least 383, else black.
int32_t GetMonoColor(int32_t color);

// The entry of the fixed 16-colour palette for a colour.
int32_t GetNearest16Color(int32_t color);

} // namespace glimworth
