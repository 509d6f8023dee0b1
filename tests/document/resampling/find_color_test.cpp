/*
 * Tests FindColor, which gives one cell the colour of the nearest ordinary cell on its row or
 * column, and FindColors, which does the same for every cell at once. Transparent and inverse
 * cells are passed over, diagonal cells never count, equal distances are settled right, then down,
 * then left, then up, and White comes back when nothing qualifies. FindColors lays out its result
 * column by column, at index x * (MaxY + 1) + y.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/document/resampling/find_color.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Short aliases keep the case grids readable.
constexpr int32_t T = TransparentColor;
constexpr int32_t I = InverseColor;

// One row of colours per line of text, read top-down.
PixelBuffer Grid(const std::vector<std::vector<int32_t>>& rows)
{
    // The width comes from the first row, so every row must be as long; each cell gets
    // transparency 0.
    return MakeBuffer(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                      [&](int x, int y) { return Cell{rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], 0}; });
}

struct FindCase {
    const char* name;
    std::vector<std::vector<int32_t>> rows;
    int x, y;
    int32_t expected;
};

class FindColorCase : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindColorCase, TakesTheNearestOrdinaryCellOnTheRowOrColumn)
{
    const FindCase& c = GetParam();
    const PixelBuffer buffer = Grid(c.rows);
    EXPECT_EQ(FindColor(buffer, c.x, c.y), c.expected);
    EXPECT_EQ(FindColors(buffer)[static_cast<std::size_t>(c.x * (buffer.MaxY() + 1) + c.y)], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindColorCase,
    ::testing::Values(FindCase{"NearerWins", {{1, T, T, T, 2}}, 3, 0, 2},
                      FindCase{"RightBeforeDown", {{T, 5}, {6, T}}, 0, 0, 5},
                      FindCase{"DownBeforeLeft", {{7, T}, {T, 8}}, 1, 0, 8},
                      FindCase{"LeftBeforeUp", {{T, 9}, {3, T}}, 1, 1, 3},
                      FindCase{"SkipsInverseCells", {{4, I, T, I, I, 6}}, 2, 0, 4},
                      FindCase{"DiagonalCellsDoNotCount", {{1, T}, {T, T}}, 1, 1, White},
                      FindCase{"WhiteWhenNothingFound", {{T, I}, {I, T}}, 0, 0, White}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindColors, AgreesWithFindColorOnEveryCell)
{
    const PixelBuffer buffer = MakeBuffer(23, 17, [](int x, int y) {
        // A fixed pattern: n below 6 gives a transparent cell, 6 or 7 an inverse cell, and 8 to 10
        // a distinct colour.
        const int n = (x * 7 + y * 13 + x * y) % 11;
        return Cell{n < 6 ? TransparentColor : n < 8 ? InverseColor : Distinct(x, y), 0};
    });
    const std::vector<int32_t> all = FindColors(buffer);
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y)
            ASSERT_EQ(all[static_cast<std::size_t>(x * 17 + y)], FindColor(buffer, x, y)) << x << "," << y;
}

} // namespace
