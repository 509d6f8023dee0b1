/*
 * Tests the neighbourhood filters: blur, sharpen and alpha smoothing. Each changes only cells from
 * 2 up to the last but one in each direction. A 3 x 3 buffer therefore stays as it is, and a 4 x 4
 * buffer changes only at (2, 2). The other tests pin exact results around one odd cell in a flat
 * area, and show how special colours are read and kept.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/neighbourhood_filters.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Grey(int level) { return RGB(level, level, level); }

PixelBuffer WhiteWith(int side, int x, int y, Cell cell)
{
    // A white square with one chosen cell at (x, y).
    return MakeBuffer(side, side, [=](int cx, int cy) { return cx == x && cy == y ? cell : Cell{White, 0}; });
}

using Filter = void (*)(PixelBuffer&);

} // namespace

TEST(NeighbourhoodFilters, OnlyCellsTwoToLastButOneAreFiltered)
{
    // Filter is a plain function pointer, so the three filters share one loop.
    for (Filter filter : {BlurBuffer, SharpenBuffer, SmoothAlphaBuffer}) {
        const auto pattern = [](int x, int y) { return Cell{Distinct(x, y), (x * 40 + y * 7) % 256}; };
        const PixelBuffer small = MakeBuffer(3, 3, pattern);
        PixelBuffer filtered = small;
        filter(filtered);
        EXPECT_EQ(filtered, small) << "a 3 x 3 buffer stays";

        const PixelBuffer four = MakeBuffer(4, 4, pattern);
        filtered = four;
        filter(filtered);
        EXPECT_TRUE(EveryCell(filtered, [&](int x, int y, const Cell& cell) {
            return (x == 2 && y == 2) || cell == At(four, x, y);
        }));
        EXPECT_NE(At(filtered, 2, 2), At(four, 2, 2)) << "only cell (2, 2) of a 4 x 4 buffer";
    }
}

TEST(NeighbourhoodFilters, BlurSpreadsOneBlackPixelRightAndDownward)
{
    // One black cell at (5, 5) in a 32 x 32 white buffer; {Grey(0)} leaves its transparency at 0.
    PixelBuffer buffer = WhiteWith(32, 5, 5, {Grey(0)});
    BlurBuffer(buffer);
    // The grid covers columns and rows 4 to 6. Cell (7, 7) is still touched, at 253, while every
    // cell with x or y of 3 or less stays white.
    const int expected[3][3] = {{223, 219, 250}, {219, 210, 244}, {219, 240, 246}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(At(buffer, 4 + column, 4 + row).Colour, Grey(expected[row][column])) << column << "," << row;
    EXPECT_EQ(At(buffer, 7, 7).Colour, Grey(253));
    EXPECT_TRUE(EveryCell(buffer, [](int x, int y, const Cell& cell) { return (x > 3 && y > 3) || cell.Colour == White; }));
}

TEST(NeighbourhoodFilters, SharpenKeepsAFlatAreaAndSpecialNeighboursCountAsWhite)
{
    const Cell flat{RGB(90, 140, 200), 17};
    PixelBuffer buffer = MakeBuffer(8, 8, [&](int, int) { return flat; });
    SharpenBuffer(buffer);
    // A flat area stays the same, since (24c - 2 x 8c) / 8 = c, and the transparency 17 is kept.
    EXPECT_TRUE(EveryCell(buffer, [&](int, int, const Cell& cell) { return cell == flat; }));

    buffer.at(4, 4, ColourPlane) = TransparentColor;
    SharpenBuffer(buffer);
    EXPECT_EQ(At(buffer, 4, 4).Colour, TransparentColor);
    // (3, 3) has the white cell among seven of its own: (24 c - 2 (7 c + 255)) / 8.
    EXPECT_EQ(At(buffer, 3, 3).Colour, RGB((24 * 90 - 2 * (7 * 90 + 255)) / 8, (24 * 140 - 2 * (7 * 140 + 255)) / 8,
                                           (24 * 200 - 2 * (7 * 200 + 255)) / 8));
    EXPECT_EQ(At(buffer, 3, 3).Transparency, 17) << "the transparency plane is not touched";
}

TEST(NeighbourhoodFilters, SmoothAlphaHealsOneTransparentCell)
{
    const int32_t Teal = RGB(0, 128, 128);
    PixelBuffer buffer = MakeBuffer(32, 32, [&](int x, int y) {
        // Teal everywhere except one TransparentColor cell at (5, 5) with transparency 0.
        return x == 5 && y == 5 ? Cell{TransparentColor, 0} : Cell{Teal, 0};
    });
    SmoothAlphaBuffer(buffer);
    // The transparent cell takes its neighbours' colour and becomes partly transparent, at 45.
    EXPECT_EQ(At(buffer, 5, 5), (Cell{Teal, 45}));
    // The transparency spreads unevenly around the healed cell: the left column gets 32 to 36, the
    // right column only 4 to 11.
    const int expected[3][3] = {{32, 36, 4}, {36, 45, 11}, {36, 15, 9}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(At(buffer, 4 + column, 4 + row).Transparency, expected[row][column]) << column << "," << row;
}

TEST(NeighbourhoodFilters, SmoothAlphaLeavesInverseCellsAndHidesFullyTransparentOnes)
{
    PixelBuffer buffer = MakeBuffer(8, 8, [](int x, int) {
        // The left half is coloured cells with full transparency 255; the right half is
        // InverseColor with 77.
        return x < 4 ? Cell{RGB(10, 20, 30), 255} : Cell{InverseColor, 77};
    });
    SmoothAlphaBuffer(buffer);
    // A cell whose whole neighbourhood has transparency 255 becomes TransparentColor.
    EXPECT_EQ(At(buffer, 2, 3).Colour, TransparentColor) << "mean 255";
    EXPECT_EQ(At(buffer, 2, 3).Transparency, 255);
    // InverseColor cells keep both their colour and their transparency.
    EXPECT_EQ(At(buffer, 5, 3), (Cell{InverseColor, 77}));
}
