#include "glimworth/document/formats/bitmap_image_decoder.h"

#include <array>

#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int32_t White = 0xFFFFFF;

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

void DecodeColourRows(const uint8_t* pixels, uint64_t rowLength, const IconBitmapHeader& header,
                      const std::array<int32_t, 256>& palette, bool ignoreAlpha, PixelSlab& slab)
{
    const int width = header.Width;
    for (int y = 0; y < header.Height; ++y) {
        const uint8_t* row = pixels + static_cast<uint64_t>(y) * rowLength;
        const int top = header.Height - 1 - y; // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            int32_t& colour = slab.at(x, top, PixelSlab::ColourPlane);
            switch (header.BitCount) {
            case 1: colour = palette[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: colour = palette[(x & 1) ? row[x >> 1] & 15 : row[x >> 1] >> 4]; break;
            case 8: colour = palette[row[x]]; break;
            case 24: colour = PaletteColour(row + 3 * x); break;
            default:
                colour = PaletteColour(row + 4 * x);
                slab.at(x, top, PixelSlab::TransparencyPlane) = ignoreAlpha ? 0 : 255 - row[4 * x + 3];
            }
        }
    }
}

void ApplyAndMask(ByteView file, uint64_t maskStart, const IconBitmapHeader& header, MaskRule rule, PixelSlab& slab)
{
    constexpr int32_t AlphaZero = 255; // the transparency of a pixel whose alpha is 0
    const uint64_t rowLength = ColourRowLength(header.Width, 1);
    for (int y = 0; y < header.Height; ++y) {
        const int top = header.Height - 1 - y;
        for (int x = 0; x < header.Width; ++x) {
            const uint64_t offset = maskStart + static_cast<uint64_t>(y) * rowLength + static_cast<uint64_t>(x >> 3);
            const bool masked = !file.Contains(offset, 1) || ((file.Byte(offset) >> (7 - (x & 7))) & 1);
            if (!masked || (rule.OnlyUnderAlphaZero && slab.at(x, top, PixelSlab::TransparencyPlane) != AlphaZero))
                continue;
            int32_t& colour = slab.at(x, top, PixelSlab::ColourPlane);
            if (colour == 0 || (colour == White && rule.MaskedWhiteTransparent))
                colour = TransparentColor;
            else if (colour == White)
                colour = InverseColor;
        }
    }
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

} // namespace glimworth
