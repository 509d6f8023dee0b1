#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace glimworth {

// Layout facts of the PNG format (ISO/IEC 15948) shared by reader and writer.

inline constexpr std::array<uint8_t, 8> PngSignature{137, 80, 78, 71, 13, 10, 26, 10};

// Chunk lengths and header sizes are limited to 2^31 - 1.
inline constexpr uint32_t MaxPngLength = 0x7FFFFFFFu;

inline uint32_t ReadBigEndian32(const uint8_t* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

inline void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    out.insert(out.end(), {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
}

inline uint32_t ChunkType(const char (&name)[5])
{
    return (uint32_t(uint8_t(name[0])) << 24) | (uint32_t(uint8_t(name[1])) << 16) | (uint32_t(uint8_t(name[2])) << 8) | uint8_t(name[3]);
}

// The Paeth predictor; ties go to left, then up, then upper left.
inline uint8_t PaethPredictor(int left, int up, int upperLeft)
{
    const int estimate = left + up - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpperLeft ? up : upperLeft);
}

enum PngColorType : uint8_t { Grey = 0, Truecolour = 2, Palette = 3, GreyAlpha = 4, TruecolourAlpha = 6 };

struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t bitDepth = 0;
    uint8_t colorType = 0;
    uint8_t interlace = 0;

    [[nodiscard]] int SamplesPerPixel() const;
    [[nodiscard]] int BitsPerPixel() const { return SamplesPerPixel() * bitDepth; }
    // Bytes between a byte and the one it is filtered against (at least 1).
    [[nodiscard]] int FilterDistance() const { return BitsPerPixel() < 8 ? 1 : BitsPerPixel() / 8; }
    [[nodiscard]] std::size_t RowBytes(uint32_t pixels) const { return (std::size_t{pixels} * BitsPerPixel() + 7) / 8; }
    // Whether the standard allows this bit depth with this colour type.
    [[nodiscard]] bool IsValidCombination() const;
};

// One Adam7 pass, or (the last entry) the whole image as a single pass.
struct ImagePass {
    uint32_t startRow, startColumn, rowStep, columnStep;

    [[nodiscard]] uint32_t Columns(uint32_t width) const { return width > startColumn ? (width - startColumn + columnStep - 1) / columnStep : 0; }
    [[nodiscard]] uint32_t Rows(uint32_t height) const { return height > startRow ? (height - startRow + rowStep - 1) / rowStep : 0; }
};
inline constexpr std::array<ImagePass, 7> Adam7Passes{{{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4}, {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}}};
inline constexpr ImagePass WholeImage{0, 0, 1, 1};

// Size of the inflated image data: every stored row with its filter-type byte.
[[nodiscard]] std::size_t ExpectedDataSize(const PngHeader& header);

} // namespace glimworth
