#include "glimworth/document/formats/bitmap_image_decoder.h"

#include <algorithm>
#include <array>

#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {


// Bytes of one stored row of colour data; rows are padded to four bytes.
uint64_t ColourRowLength(int width, int bitCount)
{
    switch (bitCount) {
    case 1: return (static_cast<uint64_t>(width) + 31) / 32 * 4;
    case 4: return (4 * static_cast<uint64_t>(width) + 31) / 32 * 4;
    case 8: return (static_cast<uint64_t>(width) + 3) / 4 * 4;
    case 24: return 3 * static_cast<uint64_t>(width) + width % 4;
    default: return 4 * static_cast<uint64_t>(width);
    }
}

// Palette entries are blue, green, red, reserved.
int32_t PaletteColour(const uint8_t* entry) { return RGB(entry[2], entry[1], entry[0]); }

// What the AND mask may change in one image.
struct MaskRule {
    bool OnlyUnderAlphaZero = false;     // a 32-bit image drawn by its alpha
    bool MaskedWhiteTransparent = false; // no screen-inverse pixels in the image
};

// True when some pixel of a 32-bit image's colour rows has alpha above 0.
bool CarriesAlpha(const uint8_t* pixels, uint64_t colourBytes)
{
    for (uint64_t i = 3; i < colourBytes; i += 4)
        if (pixels[i] != 0)
            return true;
    return false;
}

// The colour rows of one depth, bottom row first; colourAt(row, x) reads
// column x of a stored row. The depth is chosen once, not per pixel.
template <typename Cells, typename ColourAt>
void DecodeRows(const uint8_t* pixels, uint64_t rowLength, const IconBitmapHeader& header, Cells& cells,
                ColourAt colourAt)
{
    for (int y = 0; y < header.Height; ++y) {
        const uint8_t* row = pixels + static_cast<uint64_t>(y) * rowLength;
        int32_t* colours = &cells.at(0, header.Height - 1 - y, PixelSlab::ColourPlane);
        for (int x = 0; x < header.Width; ++x)
            colours[x] = colourAt(row, x);
    }
}

// Colour rows into plane 0 and, for 32 bits, the transparency 255 - alpha
// into plane 1; below 32 bits every pixel is opaque.
template <typename Cells>
void DecodeColourRows(const uint8_t* pixels, uint64_t rowLength, const IconBitmapHeader& header,
                      const std::array<int32_t, 256>& palette, bool ignoreAlpha, Cells& cells)
{
    if (header.BitCount < 32)
        for (int y = 0; y < header.Height; ++y)
            std::fill_n(&cells.at(0, y, PixelSlab::TransparencyPlane), header.Width, 0);
    switch (header.BitCount) {
    case 1:
        DecodeRows(pixels, rowLength, header, cells,
                   [&](const uint8_t* row, int x) { return palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; });
        return;
    case 4:
        DecodeRows(pixels, rowLength, header, cells,
                   [&](const uint8_t* row, int x) { return palette[(x & 1) ? row[x >> 1] & 15 : row[x >> 1] >> 4]; });
        return;
    case 8:
        DecodeRows(pixels, rowLength, header, cells, [&](const uint8_t* row, int x) { return palette[row[x]]; });
        return;
    case 24:
        DecodeRows(pixels, rowLength, header, cells,
                   [](const uint8_t* row, int x) { return PaletteColour(row + 3 * x); });
        return;
    default: break;
    }
    DecodeRows(pixels, rowLength, header, cells, [](const uint8_t* row, int x) { return PaletteColour(row + 4 * x); });
    for (int y = 0; y < header.Height; ++y) {
        const uint8_t* row = pixels + static_cast<uint64_t>(y) * rowLength;
        int32_t* transparency = &cells.at(0, header.Height - 1 - y, PixelSlab::TransparencyPlane);
        for (int x = 0; x < header.Width; ++x)
            transparency[x] = ignoreAlpha ? 0 : 255 - row[4 * x + 3];
    }
}

template <typename Cells>
void ApplyAndMask(ByteView file, uint64_t maskStart, const IconBitmapHeader& header, MaskRule rule, Cells& cells)
{
    constexpr int32_t AlphaZero = 255; // the transparency of a pixel whose alpha is 0
    const uint64_t rowLength = ColourRowLength(header.Width, 1);
    for (int y = 0; y < header.Height; ++y) {
        const uint64_t rowStart = maskStart + static_cast<uint64_t>(y) * rowLength;
        const int top = header.Height - 1 - y;
        int32_t* colours = &cells.at(0, top, PixelSlab::ColourPlane);
        const int32_t* transparency = &cells.at(0, top, PixelSlab::TransparencyPlane);
        // Eight pixels a byte, most of them clear; bytes past the end of the file count as masked.
        for (int first = 0; first < header.Width; first += 8) {
            const uint64_t at = rowStart + static_cast<uint64_t>(first >> 3);
            const uint8_t bits = file.Contains(at, 1) ? file.Byte(at) : 0xFF;
            for (int x = first; bits != 0 && x < first + 8 && x < header.Width; ++x) {
                if (!((bits >> (7 - (x & 7))) & 1) || (rule.OnlyUnderAlphaZero && transparency[x] != AlphaZero))
                    continue;
                int32_t& colour = colours[x];
                if (colour == 0 || (colour == White && rule.MaskedWhiteTransparent))
                    colour = TransparentColor;
                else if (colour == White)
                    colour = InverseColor;
            }
        }
    }
}

template <typename Cells>
BitmapDecodeResult DecodeInto(ByteView file, uint64_t headerOffset, const IconBitmapHeader& header, Cells& slab,
                              Mask32Bit mask32)
{
    const uint64_t dataStart = headerOffset + IconBitmapHeader::HeaderSize;
    const int paletteEntries = header.BitCount <= 8 ? 1 << header.BitCount : 0;
    if (!file.Contains(dataStart, 4 * static_cast<uint64_t>(paletteEntries)))
        return BitmapDecodeResult::Broken;
    std::array<int32_t, 256> palette{};
    for (int k = 0; k < paletteEntries; ++k)
        palette[static_cast<std::size_t>(k)] = PaletteColour(file.bytes().data() + dataStart + 4 * k);

    const uint64_t pixelStart = dataStart + 4 * static_cast<uint64_t>(paletteEntries);
    const uint64_t rowLength = ColourRowLength(header.Width, header.BitCount);
    const uint64_t colourBytes = rowLength * static_cast<uint64_t>(header.Height);
    if (!file.Contains(pixelStart, colourBytes))
        return BitmapDecodeResult::Truncated;

    const uint8_t* pixels = file.bytes().data() + pixelStart;
    const bool carriesAlpha = header.BitCount == 32 && CarriesAlpha(pixels, colourBytes);
    const bool document = header.BitCount == 32 && mask32 == Mask32Bit::Document;
    // In the document, alpha bytes that are all 0 are no alpha: such an image
    // is opaque where its mask is clear.
    DecodeColourRows(pixels, rowLength, header, palette, document && !carriesAlpha, slab);
    ApplyAndMask(file, pixelStart + colourBytes, header, MaskRule{carriesAlpha, document}, slab);
    return BitmapDecodeResult::Decoded;
}

} // namespace

int64_t IconRowsFromBiHeight(uint32_t biHeight)
{
    int64_t half = biHeight / 2;
    if ((biHeight & 1) && (half & 1))
        ++half;
    return half;
}

uint64_t IconBitmapDataLength(const IconBitmapHeader& header)
{
    const uint64_t paletteBytes = header.BitCount <= 8 ? 4u << header.BitCount : 0;
    return paletteBytes + (ColourRowLength(header.Width, header.BitCount) + ColourRowLength(header.Width, 1)) *
                              static_cast<uint64_t>(header.Height);
}

bool IsIconBitDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

std::optional<IconBitmapHeader> ReadIconBitmapHeader(ByteView file, uint64_t offset)
{
    if (!file.Contains(offset, IconBitmapHeader::HeaderSize))
        return std::nullopt;
    const uint32_t width = file.Dword(offset + 4);
    const int64_t height = IconRowsFromBiHeight(file.Dword(offset + 8));
    const int bitCount = file.Byte(offset + 14); // the low byte of biBitCount
    if (width < 1 || width > 256 || height < 1 || height > 256 || !IsIconBitDepth(bitCount))
        return std::nullopt;
    return IconBitmapHeader{static_cast<int>(width), static_cast<int>(height), bitCount};
}

BitmapDecodeResult DecodeBitmapImage(ByteView file, uint64_t headerOffset, const IconBitmapHeader& header,
                                     PixelSlab& slab, Mask32Bit mask32)
{
    return DecodeInto(file, headerOffset, header, slab, mask32);
}

BitmapDecodeResult DecodeBitmapImage(ByteView file, uint64_t headerOffset, const IconBitmapHeader& header,
                                     PixelBuffer& buffer, Mask32Bit mask32)
{
    return DecodeInto(file, headerOffset, header, buffer, mask32);
}

} // namespace glimworth
