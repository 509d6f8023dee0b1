#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace glimworth {

// Where an icon's bitmap-form image lies in a file and what its header says.
struct BitmapImageHeader {
    int Width = 0;
    int Height = 0;          // of the colour rows (half the header's biHeight)
    int BitCount = 0;        // 1, 4, 8, 24 or 32
    std::size_t DataStart = 0; // palette or, without one, the colour rows
};

// A decoded bitmap-form image, rows top-down, index y * Width + x.
struct DecodedBitmapImage {
    std::vector<int32_t> Colors; // RGB values
    std::vector<bool> Masked;    // the AND-mask bit is set
    std::vector<uint8_t> Alpha;  // 32-bit images only
};

// Decodes the palette (blue, green, red, reserved entries), the colour rows
// and the AND rows, both stored bottom row first with rows padded to four
// bytes. False, leaving image unspecified, when the bit count is none of
// 1, 4, 8, 24 and 32, the size is not positive, or the data ends before the
// last AND row.
[[nodiscard]] bool DecodeBitmapImage(const std::vector<uint8_t>& bytes, const BitmapImageHeader& header,
                                     DecodedBitmapImage& image);

} // namespace glimworth
