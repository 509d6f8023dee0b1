#pragma once
#include <cstdint>

namespace glimworth {

// A pixel as colour (plane 0) and transparency (plane 1).
struct PixelValue {
    int32_t Color = 0;
    int32_t Transparency = 0;
    bool operator==(const PixelValue&) const = default;
};

// What a floating selection cell makes of the image pixel under it, one table
// for the canvas and for the commit: an empty cell leaves the image; an opaque
// selection lets transparent and back-colour cells through, keeps the image
// under a screen-inverse pixel and blends a more transparent cell toward the
// image; a transparent selection replaces the image with every non-empty cell.
[[nodiscard]] PixelValue SelectionOverPixel(PixelValue image, PixelValue selection, bool selOpaque, int32_t backColor);

} // namespace glimworth
