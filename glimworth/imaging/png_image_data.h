#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "glimworth/imaging/png_format.h"

namespace glimworth {

// The chunks besides the header that decide the pixels, kept as stored.
struct PngColors {
    std::vector<uint8_t> palette;      // PLTE: red, green, blue per entry
    std::vector<uint8_t> transparency; // tRNS data
};

// Unfilters the inflated image data in place, walks the Adam7 passes of an
// interlaced image, and writes every pixel into `pixels` (rows top-down,
// width * 4 bytes each; blue, green, red, alpha, not premultiplied; a fully
// transparent pixel is all zero). False for data shorter than
// ExpectedDataSize(header) and when a row of an interlaced image names an
// unknown filter; a non-interlaced row with an unknown filter is taken as
// stored.
[[nodiscard]] bool DecodeImageData(const PngHeader& header, const PngColors& colors, std::span<uint8_t> inflated, uint8_t* pixels);

} // namespace glimworth
