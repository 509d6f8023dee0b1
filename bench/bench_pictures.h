#pragma once
#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"
#include "glimworth/services/special_colors.h"

namespace glimworth::bench {

// A 256 x 256 32-bit picture: fully opaque, or a small graded disc in a
// mostly transparent buffer.
inline PixelBuffer Picture(bool mostlyTransparent)
{
    PixelBuffer buffer(255, 255);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const int dx = x - 128;
            const int dy = y - 128;
            const bool outside = mostlyTransparent && dx * dx + dy * dy > 48 * 48;
            buffer.at(x, y, PixelSlab::ColourPlane) = outside ? TransparentColor : RGB(x, y, (x + y) / 2);
            buffer.at(x, y, PixelSlab::TransparencyPlane) = outside ? 0 : (x * y) % 256;
        }
    return buffer;
}

} // namespace glimworth::bench
