#pragma once
#include <cstdint>
#include <vector>

namespace glimworth {

// An image converted to the PNG colour type that fits it best, 8 bits per
// sample, rows top-down without padding.
struct PreparedImage {
    uint8_t colorType = 0; // 0 grey, 2 RGB, 3 palette, 6 RGBA
    int bytesPerPixel = 1;
    std::size_t rowBytes = 0;
    std::vector<uint8_t> rows;
    std::vector<uint8_t> palette;      // PLTE data: red, green, blue per entry
    std::vector<uint8_t> transparency; // tRNS data; empty for none
};

// Chooses the colour type from the pixels (blue, green, red, alpha, straight,
// rows top-down): up to 256 distinct values give grey (when every colour is
// grey and every pixel is opaque or fully transparent, with a free key level)
// or a palette; more give RGB with a key colour (every pixel opaque or fully
// transparent black, and a free key exists) or RGBA. With `alpha` false every
// pixel counts as opaque.
[[nodiscard]] PreparedImage PrepareForPng(const uint8_t* pixels, int width, int height, bool alpha);

} // namespace glimworth
