#pragma once
#include <iterator>

#include "glimworth/document/icon_document.h"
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

// Fills a document with 175 images of every side from 16 to 256 at every
// depth, every pixel set.
inline void FillWithEveryFormat(IconDocument& document)
{
    constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256};
    constexpr int16_t depths[] = {1, 4, 8, 24, 32};
    document.ClearImages();
    for (int i = 0; i < IconDocument::MaxImages; ++i) {
        const int side = sides[i % std::size(sides)];
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1),
                          depths[i % std::size(depths)], 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                document.Pixel(i, x, y, 0) = (x + y) % 17 == 0 ? TransparentColor : RGB(x, y, i);
                document.Pixel(i, x, y, 1) = (x * y) % 256;
            }
    }
}

} // namespace glimworth::bench
