#pragma once
#include <cstdint>

namespace glimworth {

// Pixel values of plane 0 that are never RGB colours. RGB values are 0..16777215
// (red in the low byte), so a plane-0 value is a colour exactly when it is not
// negative.
constexpr int32_t TransparentColor = -8;
// Inverts the screen; also the colour dialog's answer when no colour was chosen.
constexpr int32_t InverseColor = -16;
// A cell of the selection buffer that holds no pixel; never stored in a document.
constexpr int32_t EmptyColor = -24;

constexpr bool IsSpecialColor(int32_t value) { return value < 0; }

// Red in the low byte, as every pixel value of the document.
constexpr int32_t RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// The colours that masks, backgrounds and blank pixels are made of.
constexpr int32_t Black = RGB(0, 0, 0);
constexpr int32_t White = RGB(255, 255, 255);

} // namespace glimworth
