/*
 * Tests the pure buffer moves: column and row mirrors, quarter turns, framing into a new size, and
 * one-cell nudges that wrap round. Each test builds buffers through MakeBuffer. It then compares
 * whole buffers, or checks every cell against the source cell it should come from. Either way both
 * the colour plane and the transparency plane are followed.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/buffer_moves.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Distinct cells with special colours and transparencies among them, so
// every moved value can be told apart.
PixelBuffer Pattern(int width, int height)
{
    // About one cell in seven, where (x + 2y) mod 7 is 3, holds TransparentColor or EmptyColor
    // depending on the parity of x + y, with transparency x + y. For example, (1, 1) gives 1 + 2 =
    // 3, and x + y = 2 is even, so it gets EmptyColor with transparency 2.
    return MakeBuffer(width, height, [](int x, int y) {
        if ((x + 2 * y) % 7 == 3)
            return Cell{(x + y) % 2 ? TransparentColor : EmptyColor, x + y};
        return Cell{Distinct(x, y), (x * 13 + y) % 256};
    });
}

// Letters a..f as distinct colours.
constexpr int32_t Letter(char c) { return RGB(c, 0, 0); }

PixelBuffer Letters(const std::vector<std::string>& rows)
{
    // The width is taken from the first row, so every row must be equally long.
    return MakeBuffer(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), [&](int x, int y) {
        return Cell{Letter(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]), 0};
    });
}

} // namespace

TEST(BufferMoves, MirrorsTwiceRestoreTheBuffer)
{
    const PixelBuffer original = Pattern(5, 3);
    PixelBuffer buffer = original;
    MirrorColumns(buffer);
    // In a 5-wide buffer, column x comes from column 4 - x.
    EXPECT_TRUE(TakesEveryCellFrom(buffer, 5, 3, original, [](int x, int y) { return std::pair{4 - x, y}; }));
    MirrorColumns(buffer);
    EXPECT_EQ(buffer, original);
    MirrorRows(buffer);
    EXPECT_TRUE(TakesEveryCellFrom(buffer, 5, 3, original, [](int x, int y) { return std::pair{x, 2 - y}; }));
    MirrorRows(buffer);
    EXPECT_EQ(buffer, original);
}

TEST(BufferMoves, QuarterTurnsOfThreeByTwo)
{
    const PixelBuffer rows = Letters({"abc", "def"});
    // The 3 x 2 rows become 2 x 3. Turned clockwise, the left column read bottom up becomes the
    // top row ("da").
    EXPECT_EQ(TurnedBuffer(rows, QuarterTurn::Clockwise), Letters({"da", "eb", "fc"}));
    EXPECT_EQ(TurnedBuffer(rows, QuarterTurn::CounterClockwise), Letters({"cf", "be", "ad"}));
}

TEST(BufferMoves, FourTurnsOrATurnAndItsInverseRestoreAnyShape)
{
    // The shapes include a single cell and a 300 x 1 row, so turns must handle sides of length 1
    // and shapes far wider than high.
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 3}, {2, 9}, {300, 1}}) {
        const PixelBuffer original = Pattern(width, height);
        for (QuarterTurn turn : {QuarterTurn::Clockwise, QuarterTurn::CounterClockwise}) {
            PixelBuffer buffer = original;
            for (int i = 0; i < 4; ++i)
                buffer = TurnedBuffer(buffer, turn);
            EXPECT_EQ(buffer, original) << width << " x " << height;
        }
        EXPECT_EQ(TurnedBuffer(TurnedBuffer(original, QuarterTurn::Clockwise), QuarterTurn::CounterClockwise), original);
    }
}

TEST(BufferMoves, FrameCutsOffAndFillsWithTransparentColor)
{
    const PixelBuffer picture = Pattern(32, 48);
    // FramedBuffer takes the new largest coordinates, so the 32 x 48 picture becomes 48 x 32.
    // Columns below 32 keep the picture's cells in the same place, and rows 32 to 47 of the
    // picture are dropped. The new columns 32 to 47 are TransparentColor with transparency 0.
    const PixelBuffer framed = FramedBuffer(picture, 47, 31);
    EXPECT_TRUE(EveryCell(framed, [&](int x, int y, const Cell& cell) {
        return x < 32 ? cell == At(picture, x, y) : cell == Cell{TransparentColor, 0};
    }));
}

TEST(BufferMoves, NudgesWrapAround)
{
    const PixelBuffer row = Letters({"abcd"});
    // On a single row, Up and Down wrap that row onto itself, so nothing changes.
    const std::pair<NudgeDirection, const char*> cases[] = {
        {NudgeDirection::Right, "dabc"}, {NudgeDirection::Left, "bcda"}, {NudgeDirection::Up, "abcd"},
        {NudgeDirection::Down, "abcd"}};
    for (const auto& [direction, expected] : cases) {
        PixelBuffer buffer = row;
        NudgeBuffer(buffer, direction);
        EXPECT_EQ(buffer, Letters({expected})) << expected;
    }
    PixelBuffer column = Letters({"a", "b", "c"});
    // Down moves the last row to the top.
    NudgeBuffer(column, NudgeDirection::Down);
    EXPECT_EQ(column, Letters({"c", "a", "b"}));
    NudgeBuffer(column, NudgeDirection::Left);
    EXPECT_EQ(column, Letters({"c", "a", "b"})) << "one cell wide";
}

TEST(BufferMoves, NudgesMoveBothPlanesAndSpecialCells)
{
    const PixelBuffer original = Pattern(6, 5);
    PixelBuffer buffer = original;
    NudgeBuffer(buffer, NudgeDirection::Up);
    // Nudging up, row y takes row y + 1 and the top row wraps to the bottom: the source row is (y
    // + 1) mod 5.
    EXPECT_TRUE(TakesEveryCellFrom(buffer, 6, 5, original, [](int x, int y) { return std::pair{x, (y + 1) % 5}; }));
}
