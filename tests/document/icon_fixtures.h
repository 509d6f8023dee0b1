#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/special_colors.h"

namespace glimworth::test {

// Pixels a peer is expected to read back: straight RGB and alpha.
struct Rgba {
    int Red = 0, Green = 0, Blue = 0, Alpha = 0;
};

// Adds an image of the given size and depth filled with seeded pixels that
// the depth can hold exactly: black and white at 1 bit, the 16 table colours
// at 4 bits, at most 200 colours at 8 bits, any colour above; a share of
// transparent and screen-inverse pixels, and at 32 bits (or when stored
// as PNG) partial transparency too.
inline void AddPatternImage(IconDocument& document, int width, int height, int16_t depth, int16_t compressed,
                            unsigned seed)
{
    document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, compressed);
    std::mt19937 random(seed);
    const auto any = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    static const std::vector<int32_t> fourBit{
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
        RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    std::vector<int32_t> eightBit;
    for (int i = 0; i < 200; ++i)
        eightBit.push_back(any(1 << 24));
    const bool partial = depth == 32 || compressed == 1;
    const int index = document.LastIcon;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int32_t& color = document.Pixel(index, x, y, PixelSlab::ColourPlane);
            int32_t& transparency = document.Pixel(index, x, y, PixelSlab::TransparencyPlane);
            const int kind = any(16);
            transparency = 0;
            if (kind == 0 || kind == 1) {
                color = TransparentColor;
                continue;
            }
            if (kind == 2) {
                color = InverseColor;
                continue;
            }
            switch (depth) {
            case 1: color = any(2) ? RGB(255, 255, 255) : 0; break;
            case 4: color = fourBit[static_cast<std::size_t>(any(16))]; break;
            case 8: color = eightBit[static_cast<std::size_t>(any(200))]; break;
            default: color = any(1 << 24); break;
            }
            if (partial && kind == 3)
                transparency = 255;
            else if (partial && kind == 4)
                transparency = 1 + any(254);
        }
}

// What a reader that honours the AND mask and the alpha channel shows.
inline Rgba ExpectedPixel(const IconDocument& document, int index, int x, int y)
{
    const int32_t color = document.Pixel(index, x, y, PixelSlab::ColourPlane);
    if (IsSpecialColor(color))
        return {};
    const IconImageInfo& info = document.Info(index);
    const bool alphaCounts = info.BitDepth == 32 || info.Compressed == 1;
    const int alpha = alphaCounts ? 255 - document.Pixel(index, x, y, PixelSlab::TransparencyPlane) : 255;
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, alpha};
}

} // namespace glimworth::test
