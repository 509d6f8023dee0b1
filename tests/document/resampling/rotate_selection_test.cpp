/*
 * Tests the buffer rotation code and the selection command built on it. RotateBuffer turns a
 * PixelBuffer in place by an angle in degrees and grows it to the turned bounds, filling the new
 * margin with clear cells. Whole quarter turns must move each cell exactly. RotateBufferWithin
 * instead rotates into a frame whose last indices the caller passes, usually from
 * EnlargedRotationBound, and centres the picture in it. RotateSelection rotates the editor's
 * selection, copies the new bounds into the selection and format state, and draws once through the
 * view. A refused rotation, for an oversized result or a NaN angle, leaves every input as it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/buffer_fixtures.h"
#include "glimworth/document/resampling/rotate_selection.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Red = RGB(255, 0, 0);
// Margin cells must equal this whole cell, colour and transparency 255, so IsClear compares both
// fields and not just the colour.
const Cell Clear{TransparentColor, 255};

bool IsClear(const Cell& cell) { return cell == Clear; }

// Takes the buffer by value so the const fixtures stay untouched; EXPECT_TRUE records a refusal
// without stopping the test.
PixelBuffer Rotated(PixelBuffer buffer, double angle)
{
    EXPECT_TRUE(RotateBuffer(buffer, angle));
    return buffer;
}

TEST(RotateBuffer, FortyFiveDegreesGrowsToTheTurnedBoundsWithATransparentMargin)
{
    const PixelBuffer square = MakeBuffer(32, 32, [](int, int) { return Cell{Red, 0}; });
    const PixelBuffer result = Rotated(square, 45);
    // The turned extent of a 32-cell side at 45 degrees is 32·cos45 + 32·sin45 ≈ 45.25, which
    // needs 46 cells, so the last index is 45.
    ASSERT_EQ(result.MaxX(), 45);
    ASSERT_EQ(result.MaxY(), 45);
    // The four corners and (5,5) lie outside the turned square, so they must be margin.
    for (auto [x, y] : {std::pair{0, 0}, {45, 0}, {0, 45}, {45, 45}, {5, 5}})
        EXPECT_TRUE(IsClear(At(result, x, y))) << x << "," << y;
    EXPECT_EQ(At(result, 22, 22), (Cell{Red, 0}));
    int opaque = 0;
    for (int x = 0; x <= 45; ++x)
        for (int y = 0; y <= 45; ++y)
            opaque += At(result, x, y).Colour != TransparentColor;
    // Rotation keeps the area, so about 32·32 = 1024 cells stay opaque; the tolerance of 64 allows
    // for edge cells rounded in or out.
    EXPECT_NEAR(opaque, 32 * 32, 64);
}

// For 90 the result is 8×64, and result cell (0,0) takes source (63,0), so the right end comes to
// the top; 450 must equal 90, and -90 must equal 270.
struct QuarterTurn {
    double angle;
    int width, height;
    CellMapping source; // the source cell of a result cell
};

class QuarterTurns : public ::testing::TestWithParam<QuarterTurn> {};

// Whole quarter turns move every cell exactly, special cells included.
TEST_P(QuarterTurns, MoveEveryCellExactly)
{
    const QuarterTurn& turn = GetParam();
    // Distinct colours and varied transparencies, plus one inverse and one clear cell, make any
    // resampled or misplaced cell show, special cells included.
    const PixelBuffer wide = MakeBuffer(64, 8, [](int x, int y) {
        if (x == 10 && y == 3)
            return Cell{InverseColor, 0};
        if (x == 40 && y == 6)
            return Clear;
        return Cell{Distinct(x, y), (x + y * 5) % 256};
    });
    EXPECT_TRUE(TakesEveryCellFrom(Rotated(wide, turn.angle), turn.width, turn.height, wide, turn.source));
}

// Positive angles turn counter-clockwise on the screen: the right end goes up.
INSTANTIATE_TEST_SUITE_P(
    Angles, QuarterTurns,
    ::testing::Values(QuarterTurn{0, 64, 8, [](int x, int y) { return std::pair{x, y}; }},
                      QuarterTurn{90, 8, 64, [](int x, int y) { return std::pair{63 - y, x}; }},
                      QuarterTurn{450, 8, 64, [](int x, int y) { return std::pair{63 - y, x}; }},
                      QuarterTurn{180, 64, 8, [](int x, int y) { return std::pair{63 - x, 7 - y}; }},
                      QuarterTurn{270, 8, 64, [](int x, int y) { return std::pair{y, 7 - x}; }},
                      QuarterTurn{-90, 8, 64, [](int x, int y) { return std::pair{y, 7 - x}; }}));

TEST(RotateBuffer, InverseBlockKeepsExactMarks)
{
    // An 8×8 inverse square (cells 6 to 13) sits inside white, so its area is 64 cells.
    const PixelBuffer block = MakeBuffer(20, 20, [](int x, int y) {
        const bool inside = x >= 6 && x <= 13 && y >= 6 && y <= 13;
        return Cell{inside ? InverseColor : White, 0};
    });
    const PixelBuffer result = Rotated(block, 30);
    const int middleX = result.MaxX() / 2;
    const int middleY = result.MaxY() / 2;
    EXPECT_EQ(At(result, middleX, middleY).Colour, InverseColor);
    int inverse = 0;
    for (int x = 0; x <= result.MaxX(); ++x)
        for (int y = 0; y <= result.MaxY(); ++y)
            inverse += At(result, x, y).Colour == InverseColor;
    // Inverse cells are kept as marks rather than blended, so about the same 64 of them survive
    // the 30-degree turn, within 10.
    EXPECT_NEAR(inverse, 64, 10);
}

TEST(RotateBuffer, RefusesResultsTooLargeAndAnglesThatAreNoNumber)
{
    // A 30000-cell line turned 45 degrees would exceed the size RotateBuffer accepts; both
    // refusals are checked on the same buffer against its untouched copy.
    const PixelBuffer line = MakeBuffer(30000, 1, [](int, int) { return Cell{Red, 0}; });
    PixelBuffer buffer = line;
    EXPECT_FALSE(RotateBuffer(buffer, 45));
    EXPECT_FALSE(RotateBuffer(buffer, std::nan("")));
    EXPECT_EQ(buffer, line);
}

TEST(EnlargedRotationBound, IsOneAndAHalfRoundedHalvesToEven)
{
    // Each bound is 1.5 times the last index, with halves rounded to even: 31 gives 46.5, then 46;
    // 47 gives 70.5, then 70; 9 gives 13.5, then 14.
    for (auto [last, enlarged] : {std::pair{31, 46}, {47, 70}, {15, 22}, {1, 2}, {0, 0}, {9, 14}})
        EXPECT_EQ(EnlargedRotationBound(last), enlarged) << last;
}

TEST(RotateBufferWithin, CentresThePictureAtTheFramesOffsetAndLeavesTheMarginTransparent)
{
    const PixelBuffer square = MakeBuffer(32, 32, [](int x, int y) { return Cell{Distinct(x, y), x}; });
    PixelBuffer buffer = square;
    // At angle 0 a 32-cell square in a 47-cell frame (last index 46) lands at offset 8, leaving 8
    // clear cells before it and 7 after.
    ASSERT_TRUE(RotateBufferWithin(buffer, 0, EnlargedRotationBound(31), EnlargedRotationBound(31)));
    ASSERT_EQ(buffer.MaxX(), 46);
    ASSERT_EQ(buffer.MaxY(), 46);
    EXPECT_TRUE(EveryCell(buffer, [&](int x, int y, const Cell& cell) {
        const bool inside = x >= 8 && x < 40 && y >= 8 && y < 40;
        return inside ? cell == At(square, x - 8, y - 8) : IsClear(cell);
    }));

    buffer = square;
    // The 45-degree turn needs last index 45 (see above), so in a frame of 46 the last row and
    // column stay clear.
    ASSERT_TRUE(RotateBufferWithin(buffer, 45, 46, 46));
    ASSERT_EQ(buffer.MaxX(), 46);
    for (int n = 0; n <= 46; ++n) {
        EXPECT_TRUE(IsClear(At(buffer, 46, n))) << "last column, row " << n;
        EXPECT_TRUE(IsClear(At(buffer, n, 46))) << "last row, column " << n;
    }
    EXPECT_EQ(At(buffer, 23, 23).Colour >= 0, true);
}

TEST(RotateBufferWithin, OneCellWidePictureComesOutTransparent)
{
    PixelBuffer column = MakeBuffer(1, 10, [](int, int y) { return Cell{Distinct(1, y), 0}; });
    // Bounds 0 and 14 make a 1×15 frame, and no turned cell of the one-cell column lands in it, so
    // every cell is clear.
    ASSERT_TRUE(RotateBufferWithin(column, 30, EnlargedRotationBound(0), EnlargedRotationBound(9)));
    EXPECT_EQ(column.MaxX(), 0);
    EXPECT_EQ(column.MaxY(), 14);
    EXPECT_TRUE(EveryCell(column, [](int, int, const Cell& cell) { return IsClear(cell); }));
}

class RotateSelectionCommand : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // The fixture sets up a 24-bit image and a 10×6 selection of red cells with transparency
        // 40, placed at (2,3); the test parameter is BatchMode.
        ASSERT_TRUE(state.Document.AddImage(31, 31, 24, 0));
        state.Sel.SelPixels = MakeBuffer(10, 6, [](int, int) { return Cell{Red, 40}; });
        state.Sel.SelMaxX = 9;
        state.Sel.SelMaxY = 5;
        state.Sel.SelLeft = 2;
        state.Sel.SelTop = 3;
        state.Sel.Selected = true;
    }
    EditorState state;
    RecordingView view;
};

TEST_P(RotateSelectionCommand, TakesTheNewBoundsReappliesTheDepthUnlessBatchedAndRedraws)
{
    const bool batch = GetParam();
    state.Sel.BatchMode = batch;
    ASSERT_TRUE(RotateSelection(state, view, 30));
    const Selection& selection = state.Sel;
    EXPECT_EQ(selection.SelMaxX, selection.SelPixels.MaxX());
    EXPECT_EQ(selection.SelMaxY, selection.SelPixels.MaxY());
    EXPECT_EQ(selection.SelMaxX, 11); // ceil(10 cos 30 + 6 sin 30) = 12 cells
    EXPECT_EQ(selection.SelMaxY, 10); // ceil(10 sin 30 + 6 cos 30) = 11 cells
    EXPECT_EQ(state.Format.NewMaxX, selection.SelMaxX);
    EXPECT_EQ(state.Format.NewMaxY, selection.SelMaxY);
    // The origin stays put, so the grown selection extends right and down from (2,3).
    EXPECT_EQ(selection.SelLeft, 2);
    EXPECT_EQ(selection.SelTop, 3);
    // Exactly one selection redraw and no status text on success.
    EXPECT_EQ(view.SelectionDraws, 1);
    EXPECT_TRUE(view.StatusTexts.empty());
    int graded = 0;
    for (int x = 0; x <= selection.SelMaxX; ++x)
        for (int y = 0; y <= selection.SelMaxY; ++y) {
            const int32_t t = selection.SelPixels.at(x, y, TransparencyPlane);
            graded += t > 0 && t < 255;
        }
    // Graded transparency from resampling survives only in batch mode; otherwise the image depth
    // is applied again, and at 24 bits that leaves one-bit transparency.
    EXPECT_EQ(graded > 0, batch) << "24-bit images keep one-bit transparency";
}

INSTANTIATE_TEST_SUITE_P(BatchMode, RotateSelectionCommand, ::testing::Bool(), ::testing::PrintToStringParamName());

TEST(RotateSelection, TooLargeChangesNothing)
{
    EditorState state;
    RecordingView view;
    // Only SelMaxX is set; the refusal must come before any state changes and before any draw.
    state.Sel.SelPixels = MakeBuffer(30000, 1, [](int, int) { return Cell{Red, 0}; });
    state.Sel.SelMaxX = 29999;
    state.Sel.Selected = true;
    EXPECT_FALSE(RotateSelection(state, view, 45));
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 29999);
    EXPECT_EQ(state.Sel.SelMaxX, 29999);
    EXPECT_EQ(view.SelectionDraws, 0);
}

} // namespace
