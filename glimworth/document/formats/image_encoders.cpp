/*
 * Turns one document image into the bytes an icon or cursor file stores for it, either in bitmap
 * form or as PNG. AppendBitmapImage writes the BITMAPINFOHEADER from MakeBitmapHeader and then
 * calls the encoder for the image's depth. Each encoder appends its palette and its colour rows,
 * bottom row first, and ends with EncodeANDMask. GetImageDataSize and GetImageEntrySize predict
 * those byte counts. EncodePNGImage instead fills an image object and lets it write PNG.
 */
#include "glimworth/document/formats/image_encoders.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "glimworth/document/formats/colour_reduction.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;

// The fixed table of 4-bit images (grey at 7, silver at 8).
constexpr std::array<int32_t, 16> FourBitTable{
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// A colour is held as 0x00BBGGRR, with red in the low byte, and is written as the palette quad
// blue, green, red, 0. Red 0x0000FF gives the bytes 00 00 FF 00.
void AppendPaletteEntry(std::vector<uint8_t>& out, int32_t color)
{
    out.push_back(static_cast<uint8_t>((color >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>((color >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(color & 0xFF));
    out.push_back(0);
}

// Appends the rows of an image of 1, 4 or 8 bits per pixel, bottom row first,
// leftmost pixel in the highest bits; indexOf(x, y) gives each pixel's value.
template <typename IndexOf>
void AppendPackedRows(std::vector<uint8_t>& out, const IconImageInfo& info, int bitsPerPixel, IndexOf indexOf)
{
    // Rows are padded to 4 bytes: width 20 at 4 bits is 80 bits, or 10 bytes, so the stride is 12.
    const std::size_t stride = static_cast<std::size_t>(RowStride(info.Width(), bitsPerPixel));
    for (int y = info.MaxY; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        // Zero-filling the row first lets the loop OR pixels in, and it leaves the padding bytes
        // at zero.
        out.resize(rowStart + stride, 0);
        for (int x = 0; x <= info.MaxX; ++x) {
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the high bits. At 4 bits, x 0 shifts by 4 and x 1 by 0; at
            // 1 bit, x 0 shifts by 7.
            const int shift = 8 - bitsPerPixel - bit % 8;
            // indexOf must return a value below 2^bitsPerPixel, or its bits spill into the next
            // pixel.
            out[rowStart + static_cast<std::size_t>(bit / 8)] |= static_cast<uint8_t>(indexOf(x, y) << shift);
        }
    }
}

// Appends rows of whole bytes per pixel (24 and 32 bits), bottom row first.
template <typename AppendPixel>
void AppendByteRows(std::vector<uint8_t>& out, const IconImageInfo& info, int bitsPerPixel, AppendPixel appendPixel)
{
    const std::size_t stride = static_cast<std::size_t>(RowStride(info.Width(), bitsPerPixel));
    for (int y = info.MaxY; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x <= info.MaxX; ++x)
            appendPixel(x, y);
        // The resize pads the row to the stride after its pixels. For 24 bits and width 3, that is
        // 9 pixel bytes plus 3 zeros. This relies on appendPixel appending exactly bitsPerPixel/8
        // bytes.
        out.resize(rowStart + stride, 0);
    }
}

void AppendBGR(std::vector<uint8_t>& out, int32_t color)
{
    out.push_back(static_cast<uint8_t>((color >> 16) & 0xFF));
    out.push_back(static_cast<uint8_t>((color >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(color & 0xFF));
}

// The palette takes 8 bytes at 1 bit, 64 at 4 bits and 1024 at 8 bits; 24 and 32 bits have none.
int PaletteBytes(int bitDepth) { return bitDepth <= 8 ? (1 << bitDepth) * 4 : 0; }

} // namespace

int32_t GetImageDataSize(const IconImageInfo& info)
{
    // For a 32×32 8-bit image this is (32 + 4) × 32 = 1152 bytes.
    return (RowStride(info.Width(), info.BitDepth) + RowStride(info.Width(), 1)) * info.Height();
}

int32_t GetImageEntrySize(const IconImageInfo& info)
{
    // The same 32×32 8-bit image needs 40 + 1024 + 1152 = 2216 bytes.
    return static_cast<int32_t>(BITMAPINFOHEADER::Size) + PaletteBytes(info.BitDepth) + GetImageDataSize(info);
}

BITMAPINFOHEADER MakeBitmapHeader(const IconImageInfo& info)
{
    BITMAPINFOHEADER header;
    header.biWidth = info.Width();
    // The height is doubled because the bitmap spans the colour rows and then the AND rows.
    header.biHeight = 2 * info.Height();
    header.biBitCount = static_cast<uint16_t>(info.BitDepth);
    header.biSizeImage = static_cast<uint32_t>(GetImageDataSize(info));
    return header;
}

void Encode1BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    AppendPaletteEntry(out, 0);
    AppendPaletteEntry(out, White);
    AppendPackedRows(out, info, 1, [&](int x, int y) {
        const int32_t color = pixels.at(x, y, ColourPlane);
        // Only black and transparent pixels take index 0; every other colour, screen-inverse
        // included, becomes white.
        return color == 0 || color == TransparentColor ? 0 : 1;
    });
    EncodeANDMask(pixels, info, out);
}

void Encode4BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    for (const int32_t color : FourBitTable)
        AppendPaletteEntry(out, color);
    AppendPackedRows(out, info, 4, [&](int x, int y) {
        const int32_t color = pixels.at(x, y, ColourPlane);
        // Inverse is written as white (index 15), and the AND bit then marks it. A colour missing
        // from the table falls to black, index 0.
        if (color == InverseColor)
            return 15;
        const auto found = std::find(FourBitTable.begin(), FourBitTable.end(), color);
        return found == FourBitTable.end() ? 0 : static_cast<int>(found - FourBitTable.begin());
    });
    EncodeANDMask(pixels, info, out);
}

void Encode8BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    PixelBuffer work(info.MaxX, info.MaxY);
    for (int x = 0; x <= info.MaxX; ++x)
        for (int y = 0; y <= info.MaxY; ++y) {
            const int32_t value = pixels.at(x, y, ColourPlane);
            const bool special = value == TransparentColor || value == InverseColor;
            // The copy keeps the two special values as they are and masks other colours to their
            // low 24 bits, so the palette steps see plain RGB.
            work.at(x, y, ColourPlane) = special ? value : value & 0xFFFFFF;
        }

    PaletteWork palette;
    palette.ExactColorLast = -1;
    Build256Palette(work, palette);
    // Up to 253 the image keeps its exact colours; above that, its colours are reduced to the
    // palette.
    if (palette.ExactColorLast <= 253)
        BuildExactPalette(work, palette);
    else
        ReduceToPalette(work, palette);

    // At most 254 colours, then black and white for transparent and inverse.
    palette.Palette.resize(std::max<std::size_t>(palette.Palette.size(), 256), 0);
    // Index 254 is black, for transparent pixels, and 255 is white, for inverse pixels. The AND
    // mask makes both see-through or inverting.
    palette.Palette[254] = 0;
    palette.Palette[255] = White;
    std::unordered_map<int32_t, uint8_t> indexOfColor;
    for (int index = 0; index <= 255; ++index) {
        const int32_t color = palette.Palette[static_cast<std::size_t>(index)];
        // Because the higher index wins, every black pixel also maps to 254 and every white pixel
        // to 255.
        indexOfColor[color] = static_cast<uint8_t>(index); // the highest index wins
        AppendPaletteEntry(out, color);
    }

    AppendPackedRows(out, info, 8, [&](int x, int y) {
        const int32_t value = work.at(x, y, ColourPlane);
        if (value == TransparentColor)
            return 254;
        if (value == InverseColor)
            return 255;
        // at() throws std::out_of_range for a work colour that is not in the palette. Every work
        // pixel must therefore end up with a palette colour.
        return static_cast<int>(indexOfColor.at(value));
    });
    EncodeANDMask(pixels, info, out);
}

void Encode24BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    AppendByteRows(out, info, 24, [&](int x, int y) {
        const int32_t color = pixels.at(x, y, ColourPlane);
        // Inverse is stored as white and any other special colour as black; the AND mask decides
        // how they show.
        AppendBGR(out, color == InverseColor ? White : IsSpecialColor(color) ? 0 : color);
    });
    EncodeANDMask(pixels, info, out);
}

void Encode32BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    AppendByteRows(out, info, 32, [&](int x, int y) {
        const int32_t color = pixels.at(x, y, ColourPlane);
        if (IsSpecialColor(color)) {
            // Special pixels are stored as four zero bytes: black with alpha 0.
            out.insert(out.end(), 4, 0);
            return;
        }
        AppendBGR(out, color);
        // Alpha is 255 minus the transparency, clamped: a transparency of 300 gives alpha 0, and
        // -5 gives 255.
        out.push_back(static_cast<uint8_t>(255 - std::clamp(pixels.at(x, y, TransparencyPlane), 0, 255)));
    });
    EncodeANDMask(pixels, info, out);
}

void EncodeANDMask(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out)
{
    // A 32-bit image does not mask inverse pixels, which it has already stored as fully
    // transparent.
    const bool maskInverse = info.BitDepth != 32;
    AppendPackedRows(out, info, 1, [&](int x, int y) {
        const int32_t color = pixels.at(x, y, ColourPlane);
        return color == TransparentColor || (maskInverse && color == InverseColor) ? 1 : 0;
    });
}

bool AppendBitmapImage(const IconDocument& document, int index, DocumentView& view, std::vector<uint8_t>& out)
{
    const IconImageInfo& info = document.Info(index);
    // The depth check comes before the status text and the header, so a refused image appends
    // nothing.
    if (!IsEncodableDepth(info.BitDepth))
        return false;
    if (info.BitDepth == 8)
        view.SetStatusText(GetLangString("Constants", "256ColorPalette", "Creating color palette for 256 color icon ") +
                           std::to_string(index));
    const PixelSlab& pixels = document.IconPixels[static_cast<std::size_t>(index)];
    AppendRecord(out, MakeBitmapHeader(info));
    switch (info.BitDepth) {
    case 1: Encode1BitImage(pixels, info, out); break;
    case 4: Encode4BitImage(pixels, info, out); break;
    case 8: Encode8BitImage(pixels, info, out); break;
    case 24: Encode24BitImage(pixels, info, out); break;
    // Only 32 can reach the default, because IsEncodableDepth has filtered the depth.
    default: Encode32BitImage(pixels, info, out); break;
    }
    return true;
}

bool FillImageObject(const PixelSlab& pixels, const IconImageInfo& info, c32bppDIB& image)
{
    if (!image.InitializeDIB(info.Width(), info.Height()))
        return false;
    // A property makes the own PNG writer (smallest colour type, level 9) the
    // first encoder; the toolkit's writer stays the fallback.
    if (!image.PngPropertySet(cPNGWriter::FilterMode, int64_t{0}))
        return false;
    for (int y = 0; y <= info.MaxY; ++y)
        for (int x = 0; x <= info.MaxX; ++x) {
            const int32_t color = pixels.at(x, y, ColourPlane);
            if (IsSpecialColor(color))
                continue; // a new image object is all transparent
            // The colour is passed with alpha = 255 minus the clamped transparency, as in
            // Encode32BitImage.
            const int32_t alpha = 255 - std::clamp(pixels.at(x, y, TransparencyPlane), 0, 255);
            if (!image.SetPixel(x, y, color, alpha))
                return false;
        }
    return true;
}

std::optional<std::vector<uint8_t>> EncodePNGImage(const PixelSlab& pixels, const IconImageInfo& info)
{
    c32bppDIB image;
    std::vector<uint8_t> bytes;
    // Empty output from the PNG writer counts as a failure, the same as a false return.
    if (!FillImageObject(pixels, info, image) || !image.SaveToStream_PNG(bytes) || bytes.empty())
        return std::nullopt;
    return bytes;
}

} // namespace glimworth
