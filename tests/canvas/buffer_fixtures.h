#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"
#include "glimworth/services/special_colors.h"

namespace glimworth::test {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;

struct Cell {
    int32_t Colour;
    int32_t Transparency = 0;
    bool operator==(const Cell&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cell& cell)
{
    return out << "{" << cell.Colour << ", " << cell.Transparency << "}";
}

// A buffer of width x height cells drawn by `cell(x, y)`.
inline PixelBuffer MakeBuffer(int width, int height, const std::function<Cell(int, int)>& cell)
{
    PixelBuffer buffer(width - 1, height - 1);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const Cell c = cell(x, y);
            buffer.at(x, y, ColourPlane) = c.Colour;
            buffer.at(x, y, TransparencyPlane) = c.Transparency;
        }
    return buffer;
}

inline Cell At(const PixelBuffer& buffer, int x, int y)
{
    return {buffer.at(x, y, ColourPlane), buffer.at(x, y, TransparencyPlane)};
}

// Every cell of the buffer passes `expect(x, y, cell)`; reports the first
// failing cell only.
inline ::testing::AssertionResult EveryCell(const PixelBuffer& buffer,
                                            const std::function<bool(int, int, const Cell&)>& expect)
{
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y)
            if (!expect(x, y, At(buffer, x, y)))
                return ::testing::AssertionFailure() << "cell " << x << "," << y << " is " << At(buffer, x, y);
    return ::testing::AssertionSuccess();
}

// Which source cell a result cell should equal.
using CellMapping = std::function<std::pair<int, int>(int, int)>;

// The result is width x height cells, each equal to the source cell that
// `from` names.
inline ::testing::AssertionResult TakesEveryCellFrom(const PixelBuffer& result, int width, int height,
                                                     const PixelBuffer& source, const CellMapping& from)
{
    if (result.MaxX() != width - 1 || result.MaxY() != height - 1)
        return ::testing::AssertionFailure() << "size " << result.MaxX() + 1 << " x " << result.MaxY() + 1;
    return EveryCell(result, [&](int x, int y, const Cell& cell) {
        const auto [sx, sy] = from(x, y);
        return cell == At(source, sx, sy);
    });
}

// Distinct ordinary colours, so a moved cell can be told apart.
inline int32_t Distinct(int x, int y) { return RGB(x * 3 % 256, y * 29 % 256, (x + y) % 256); }

} // namespace glimworth::test
