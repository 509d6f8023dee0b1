/*
 * Turns the bitmap form of an icon image into top-down colour, mask and alpha arrays.
 * DecodeBitmapImage checks the header and proves that the palette and every colour and AND row lie
 * inside the bytes. It then reads the palette and walks the stored rows bottom first, filling each
 * cell from a palette index or from direct blue-green-red bytes, plus its AND bit.
 */
#include "glimworth/document/bitmap_image_decoder.h"

#include "glimworth/document/special_colors.h"

namespace glimworth {

namespace {
// 1, 4 and 8 bits give 2, 16 and 256 entries; 24 and 32 bits have no palette.
std::size_t PaletteEntries(int bitCount) { return bitCount <= 8 ? std::size_t{1} << bitCount : 0; }

// Bytes of one stored row of pixels of this many bits, padded to four bytes.
std::size_t RowLength(std::size_t width, int bits) { return (width * static_cast<std::size_t>(bits) + 31) / 32 * 4; }

bool IsBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

// Palette index of pixel x in a row of 1, 4 or 8 bits, most significant bits first.
int PaletteIndex(const uint8_t* row, int x, int bitCount)
{
    const int pixelsPerByte = 8 / bitCount;
    // For 4 bits and x = 3 there are two pixels per byte and the shift is 8 - 4 * 2 = 0, so the
    // pixel is the low nibble of byte 1.
    const int shift = 8 - bitCount * (x % pixelsPerByte + 1);
    return (row[x / pixelsPerByte] >> shift) & ((1 << bitCount) - 1);
}
} // namespace

bool DecodeBitmapImage(const std::vector<uint8_t>& bytes, const BitmapImageHeader& header, DecodedBitmapImage& image)
{
    if (!IsBitCount(header.BitCount) || header.Width < 1 || header.Height < 1)
        return false;
    const auto width = static_cast<std::size_t>(header.Width);
    const auto height = static_cast<std::size_t>(header.Height);
    const std::size_t paletteEntries = PaletteEntries(header.BitCount);
    // Width 10 at 4 bits: (40 + 31) / 32 * 4 = 8 bytes per colour row; its AND row takes (10 + 31)
    // / 32 * 4 = 4.
    const std::size_t colourRow = RowLength(width, header.BitCount);
    const std::size_t maskRow = RowLength(width, 1);
    const std::size_t pixelStart = header.DataStart + 4 * paletteEntries;
    // The palette, then every colour row and every AND row, must lie in the data.
    if (header.DataStart > bytes.size())
        return false;
    const std::size_t available = bytes.size() - header.DataStart;
    // Dividing the remaining bytes by one colour row plus one AND row compares heights without
    // multiplying, so a huge height cannot overflow the product; the first test keeps the
    // subtraction from wrapping.
    if (available < 4 * paletteEntries || height > (available - 4 * paletteEntries) / (colourRow + maskRow))
        return false;

    std::vector<int32_t> palette(paletteEntries);
    for (std::size_t k = 0; k < paletteEntries; ++k) {
        const uint8_t* entry = &bytes[header.DataStart + 4 * k];
        palette[k] = RGB(entry[2], entry[1], entry[0]);
    }
    image.Colors.assign(width * height, 0);
    image.Masked.assign(width * height, false);
    image.Alpha.assign(header.BitCount == 32 ? width * height : 0, 0);
    // All AND rows follow the last colour row.
    const std::size_t maskStart = pixelStart + height * colourRow;
    for (std::size_t stored = 0; stored < height; ++stored) {
        const std::size_t y = height - 1 - stored; // rows are stored bottom first
        const uint8_t* row = &bytes[pixelStart + stored * colourRow];
        const uint8_t* mask = &bytes[maskStart + stored * maskRow];
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t cell = y * width + x;
            const int xi = static_cast<int>(x);
            if (header.BitCount <= 8) {
                image.Colors[cell] = palette[static_cast<std::size_t>(PaletteIndex(row, xi, header.BitCount))];
            } else {
                // 24-bit pixels take 3 bytes and 32-bit pixels take 4, the fourth being alpha.
                const uint8_t* pixel = row + x * static_cast<std::size_t>(header.BitCount / 8);
                image.Colors[cell] = RGB(pixel[2], pixel[1], pixel[0]);
                if (header.BitCount == 32)
                    image.Alpha[cell] = pixel[3];
            }
            image.Masked[cell] = PaletteIndex(mask, xi, 1) == 1;
        }
    }
    return true;
}

} // namespace glimworth
