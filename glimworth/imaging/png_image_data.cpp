/*
 * Turns inflated PNG image data into blue-green-red-alpha pixels. DecodeImageData checks the size
 * against ExpectedDataSize, then walks each pass row by row: UnfilterRow restores a row in place
 * against the previous restored row of the same pass, and PixelMeaning, built once from the header
 * and the PLTE and tRNS bytes, expands the row's samples and scatters them to the pass's columns
 * in the output.
 */
#include "glimworth/imaging/png_image_data.h"

#include <array>

#include "glimworth/imaging/png_row_filters.h"

namespace glimworth {

namespace {

struct Rgba {
    uint8_t red, green, blue, alpha;
};

// What a stored pixel means: the palette (grey levels for grey images), the
// alpha of each palette entry, and the transparent key as full samples.
class PixelMeaning {
public:
    PixelMeaning(const PngHeader& header, const PngColors& colors) : header_(header)
    {
        const std::vector<uint8_t>& trns = colors.transparency;
        if (header.colorType == Palette) {
            // Palette entries past 256 are ignored, and a trailing partial triple is dropped by
            // the division.
            const std::size_t entries = std::min<std::size_t>(colors.palette.size() / 3, 256);
            for (std::size_t i = 0; i < entries; ++i)
                table_[i] = {colors.palette[i * 3], colors.palette[i * 3 + 1], colors.palette[i * 3 + 2], 255};
            if (entries == 0 && header.bitDepth == 1) // no PLTE: 1-bit indexes read as black and white
                table_[1] = {255, 255, 255, 255};
            for (std::size_t i = 0; i < 256; ++i) // entries beyond PLTE stay black
                table_[i].alpha = i < trns.size() ? trns[i] : 255;
        } else if (header.colorType == Grey && header.bitDepth <= 8) {
            // Grey levels are spread over 0..255: depth 2 gives levels = 3 and a step of 85, so
            // samples 0..3 map to 0, 85, 170, 255; depth 8 gives step 1.
            const int levels = (1 << header.bitDepth) - 1;
            for (int i = 0; i <= levels; ++i) {
                const auto grey = static_cast<uint8_t>(i * (255 / levels));
                table_[i] = {grey, grey, grey, 255};
            }
        }
        // The tRNS key is kept at full sample width, two big-endian bytes per channel, and
        // compared with raw samples, not the scaled grey levels.
        if (header.colorType == Grey && trns.size() >= 2) {
            hasKey_ = true;
            key_[0] = static_cast<uint16_t>(trns[0] << 8 | trns[1]);
        } else if (header.colorType == Truecolour && trns.size() >= 6) {
            hasKey_ = true;
            for (int i = 0; i < 3; ++i)
                key_[i] = static_cast<uint16_t>(trns[i * 2] << 8 | trns[i * 2 + 1]);
        }
    }

    // Writes the pixels of one stored row to every step-th column from start.
    void ConvertRow(const uint8_t* src, uint32_t count, uint8_t* dst, std::size_t step) const
    {
        const int depth = header_.bitDepth;
        if (depth < 8) {
            const int mask = (1 << depth) - 1;
            for (uint32_t i = 0; i < count; ++i, dst += step) {
                const std::size_t bit = std::size_t{i} * depth;
                // Samples pack from the high bit: at depth 2 pixel 1 starts at bit 2, so the shift
                // is 8 - 2 - 2 = 4 and mask 3 picks bits 5 and 4.
                const int sample = (src[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & mask;
                Rgba pixel = table_[sample];
                if (hasKey_ && sample == key_[0])
                    pixel.alpha = 0;
                Put(dst, pixel);
            }
            return;
        }
        const int bytes = depth / 8; // per sample; the first byte is the high one
        const int stride = header_.SamplesPerPixel() * bytes;
        // full yields the whole sample, 16 bits when bytes is 2, for the key comparison; the
        // output channels keep only the high byte.
        auto full = [bytes](const uint8_t* at) { return bytes == 2 ? (at[0] << 8 | at[1]) : at[0]; };
        for (uint32_t i = 0; i < count; ++i, src += stride, dst += step) {
            Rgba pixel{};
            switch (header_.colorType) {
            case Palette: pixel = table_[src[0]]; break;
            case Grey:
                pixel = {src[0], src[0], src[0], 255};
                if (hasKey_ && full(src) == key_[0])
                    pixel.alpha = 0;
                break;
            case GreyAlpha: pixel = {src[0], src[0], src[0], src[bytes]}; break;
            case Truecolour:
                pixel = {src[0], src[bytes], src[2 * bytes], 255};
                if (hasKey_ && full(src) == key_[0] && full(src + bytes) == key_[1] && full(src + 2 * bytes) == key_[2])
                    pixel.alpha = 0;
                break;
            default: pixel = {src[0], src[bytes], src[2 * bytes], src[3 * bytes]}; break;
            }
            Put(dst, pixel);
        }
    }

private:
    static void Put(uint8_t* dst, Rgba pixel)
    {
        // A fully transparent pixel is written as all zero whatever its colour.
        if (pixel.alpha == 0) {
            dst[0] = dst[1] = dst[2] = dst[3] = 0;
            return;
        }
        dst[0] = pixel.blue;
        dst[1] = pixel.green;
        dst[2] = pixel.red;
        dst[3] = pixel.alpha;
    }

    const PngHeader& header_;
    std::array<Rgba, 256> table_{};
    bool hasKey_ = false;
    std::array<uint16_t, 3> key_{};
};

} // namespace

bool DecodeImageData(const PngHeader& header, const PngColors& colors, std::span<uint8_t> inflated, uint8_t* pixels)
{
    // This check is what keeps every later row read inside the buffer; bytes past the expected
    // size are ignored.
    if (inflated.size() < ExpectedDataSize(header))
        return false;
    const PixelMeaning meaning(header, colors);
    const std::size_t stride = std::size_t{header.width} * 4;
    const int distance = header.FilterDistance();
    const bool interlaced = header.interlace != 0;
    // A non-interlaced image is treated as one pass with steps of 1, so the same loop serves both.
    std::span<const ImagePass> passes = interlaced ? std::span<const ImagePass>(Adam7Passes) : std::span<const ImagePass>(&WholeImage, 1);
    uint8_t* data = inflated.data();
    for (const ImagePass& pass : passes) {
        const uint32_t columns = pass.Columns(header.width);
        const uint32_t rows = pass.Rows(header.height);
        // Empty passes store no rows and no filter bytes, matching ExpectedDataSize, so data must
        // not advance for them.
        if (columns == 0 || rows == 0)
            continue;
        const std::size_t rowBytes = header.RowBytes(columns);
        // Each pass starts with no row above, which UnfilterRow treats as zeros.
        const uint8_t* prior = nullptr;
        for (uint32_t r = 0; r < rows; ++r) {
            uint8_t* row = data + 1;
            // On an unknown filter type UnfilterRow leaves the row untouched; only interlaced
            // images reject it.
            if (!UnfilterRow(data[0], row, prior, rowBytes, distance) && interlaced)
                return false;
            const std::size_t y = pass.startRow + std::size_t{r} * pass.rowStep;
            meaning.ConvertRow(row, columns, pixels + y * stride + std::size_t{pass.startColumn} * 4, std::size_t{pass.columnStep} * 4);
            // Unfiltering happened in place, so this row inside the inflated buffer now holds the
            // restored bytes the next row needs.
            prior = row;
            data += rowBytes + 1;
        }
    }
    return true;
}

} // namespace glimworth
