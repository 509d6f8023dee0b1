#pragma once
#include <cstdint>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Zoom: screen pixels per image pixel.
constexpr int16_t MinPixelSize = 1;
constexpr int16_t MaxPixelSize = 48;
// Large images are zoomed down to stay near this many screen pixels.
constexpr int CanvasLimit = 768;
// One step of a canvas scroll bar moves the canvas by this many pixels.
constexpr int CanvasScrollStep = 4;

// The zoom lowered so that the current image stays within the canvas limit.
// The tests multiply the last index, not the size, so a canvas may pass the
// limit by up to one zoom step (17 pixels at 48 keep 48). Without a current
// image the zoom is returned as it is.
[[nodiscard]] int16_t CheckPixelSize(const IconDocument& document, int16_t pixelSize);

[[nodiscard]] int16_t ClampPixelSize(int pixelSize);

// The largest zoom at which a width x height image fits the canvas area less
// a 32-pixel margin (before clamping; 0 when it does not fit at all).
[[nodiscard]] int FitPixelSize(int areaWidth, int areaHeight, int imageWidth, int imageHeight);

// Where a canvas scroll bar at this value puts the canvas's top (or left)
// edge inside the canvas area.
[[nodiscard]] constexpr int CanvasScrollPosition(int value)
{
    return CanvasScrollStep - (value < 0 ? -value : value) * CanvasScrollStep;
}

} // namespace glimworth
