/*
 * Tests ResizeBuffer, which resizes a buffer of colour and transparency cells to given largest
 * indices, and ResizeSelection, which applies it to the editor's selection. Strict reductions
 * average over the true area each target cell covers; every other size samples between the nearest
 * source cells, mapping corners to corners. Transparent cells count as fully transparent, and
 * InverseColor survives only where no other colour is mixed in. The command tests cover reapplying
 * the image depth outside batch mode, keeping a floating selection in place with a copy, refusing
 * sizes that are too large, ignoring negative bounds, and advancing the progress bar by its share.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/services/colour_procedures.h"
#include "support/recording_bar.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Red = RGB(255, 0, 0);
const std::string ResizingText = "Resizing Selection...";

// Takes the buffer by value and returns the resized copy; newMaxX and newMaxY are largest indices,
// one less than the new size.
PixelBuffer Resized(PixelBuffer buffer, int newMaxX, int newMaxY)
{
    EXPECT_TRUE(ResizeBuffer(buffer, newMaxX, newMaxY));
    return buffer;
}

struct SizeCase {
    int width, height, newWidth, newHeight;
};

class UniformBuffer : public ::testing::TestWithParam<SizeCase> {};

// Reductions go through the box filter, the others through bilinear
// sampling; either way a uniform buffer stays exactly uniform.
TEST_P(UniformBuffer, KeepsItsColourAndTransparencyInEveryCell)
{
    // These are sizes; the call passes them less one as largest indices.
    const auto [width, height, newWidth, newHeight] = GetParam();
    const Cell uniform{RGB(200, 120, 33), 77};
    const PixelBuffer result = Resized(MakeBuffer(width, height, [&](int, int) { return uniform; }), newWidth - 1, newHeight - 1);
    ASSERT_EQ(result.MaxX(), newWidth - 1);
    ASSERT_EQ(result.MaxY(), newHeight - 1);
    EXPECT_TRUE(EveryCell(result, [&](int, int, const Cell& cell) { return cell == uniform; }));
}

// Reductions by half, enlargements, a reduction one way with growth the other, and wide buffers of
// 900 and 800 columns.
INSTANTIATE_TEST_SUITE_P(Sizes, UniformBuffer,
                         ::testing::Values(SizeCase{32, 32, 16, 16}, SizeCase{32, 16, 16, 8}, SizeCase{13, 7, 20, 30},
                                           SizeCase{20, 20, 5, 30}, SizeCase{900, 20, 850, 10},
                                           SizeCase{800, 3, 1600, 6}));

TEST(ResizeBuffer, EnlargingFillsEveryColumnAndRowCornerToCorner)
{
    const PixelBuffer source = MakeBuffer(14, 14, [](int x, int y) { return Cell{Distinct(x, y), 0}; });
    const PixelBuffer result = Resized(source, 15, 15);
    // An unwritten cell would read black in the mask and come out transparent.
    EXPECT_TRUE(EveryCell(result, [](int, int, const Cell& cell) { return cell.Colour >= 0; }));
    // Corners map onto corners: result (15, 15) is source (13, 13).
    EXPECT_EQ(At(result, 0, 0), At(source, 0, 0));
    EXPECT_EQ(At(result, 15, 0), At(source, 13, 0));
    EXPECT_EQ(At(result, 0, 15), At(source, 0, 13));
    EXPECT_EQ(At(result, 15, 15), At(source, 13, 13));
}

TEST(ResizeBuffer, BlendsTowardTheFartherCellByItsDistance)
{
    const PixelBuffer ramp = MakeBuffer(2, 2, [](int x, int) { return Cell{RGB(x * 200, 0, 0), x * 90}; });
    // Column x samples source position x / 3: column 1 gets red 200 / 3 = 66.7, rounded to 67, and
    // transparency 30; column 2 gets 133 and 60.
    const PixelBuffer result = Resized(ramp, 3, 1);
    for (auto [x, red, transparency] : {std::tuple{0, 0, 0}, {1, 67, 30}, {2, 133, 60}, {3, 200, 90}})
        EXPECT_EQ(At(result, x, 1), (Cell{RGB(red, 0, 0), transparency})) << "column " << x;
}

TEST(ResizeBuffer, ShrinkingOneDirectionAndGrowingTheOtherSamplesWithoutAveraging)
{
    const PixelBuffer row = MakeBuffer(3, 2, [](int x, int) { return Cell{RGB(x * 100, 0, 0), 0}; });
    // Width 3 shrinks to 2 while height 2 grows to 3; this is not a strict reduction, so target
    // columns 0 and 1 sample source columns 0 and 2, and the middle red of 100 never shows.
    const PixelBuffer result = Resized(row, 1, 2);
    for (int y = 0; y <= 2; ++y) {
        EXPECT_EQ(At(result, 0, y).Colour, RGB(0, 0, 0));
        EXPECT_EQ(At(result, 1, y).Colour, RGB(200, 0, 0));
    }
}

TEST(ResizeBuffer, StrictReductionAveragesOverTheTrueArea)
{
    // 3 -> 2: the middle source cell lies half in each target cell, so a
    // target cell covers 2.25 source cells, a quarter of the middle one.
    const PixelBuffer middle = MakeBuffer(3, 3, [](int x, int y) { return Cell{x == 1 && y == 1 ? Red : 0, 0}; });
    // The red share is 255 × 0.25 / 2.25 = 28.3, which comes out as 28.
    EXPECT_TRUE(EveryCell(Resized(middle, 1, 1), [](int, int, const Cell& cell) { return cell.Colour == RGB(28, 0, 0); }));
    const PixelBuffer corner = MakeBuffer(3, 3, [](int x, int y) { return Cell{x + y == 0 ? RGB(90, 0, 0) : 0, 0}; });
    // The corner cell lies wholly inside target (0, 0): 90 / 2.25 = 40.
    EXPECT_EQ(At(Resized(corner, 1, 1), 0, 0).Colour, RGB(40, 0, 0));
}

struct OneCellCase {
    int width, height, newWidth, newHeight;
    CellMapping source; // the source cell a result cell repeats
};

class OneCellSide : public ::testing::TestWithParam<OneCellCase> {};

TEST_P(OneCellSide, RepeatsOrTakesTheFirstColumnOrRow)
{
    const OneCellCase& c = GetParam();
    const PixelBuffer source =
        MakeBuffer(c.width, c.height, [](int x, int y) { return Cell{Distinct(x + 1, y + 1), (x * 40 + y * 7) % 256}; });
    EXPECT_TRUE(TakesEveryCellFrom(Resized(source, c.newWidth - 1, c.newHeight - 1), c.newWidth, c.newHeight, source,
                                   c.source));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, OneCellSide,
    ::testing::Values(OneCellCase{1, 6, 4, 6, [](int, int y) { return std::pair{0, y}; }},
                      OneCellCase{6, 1, 6, 3, [](int x, int) { return std::pair{x, 0}; }},
                      OneCellCase{1, 1, 3, 3, [](int, int) { return std::pair{0, 0}; }},
                      OneCellCase{6, 6, 1, 6, [](int, int y) { return std::pair{0, y}; }},
                      OneCellCase{6, 6, 6, 1, [](int x, int) { return std::pair{x, 0}; }}));

TEST(ResizeBuffer, FullyTransparentStaysTransparentAtAnySize)
{
    // The input has transparency 0; every result cell is expected as TransparentColor with
    // transparency 255.
    const PixelBuffer clear = MakeBuffer(8, 8, [](int, int) { return Cell{TransparentColor, 0}; });
    for (auto [width, height] : {std::pair{13, 13}, {4, 4}, {5, 13}, {1, 1}})
        EXPECT_TRUE(EveryCell(Resized(clear, width - 1, height - 1),
                              [](int, int, const Cell& cell) { return cell == Cell{TransparentColor, 255}; }))
            << width << " x " << height;
}

TEST(ResizeBuffer, InverseBlockKeepsItsMarkInsideAndLosesItOnTheEdge)
{
    const PixelBuffer block = MakeBuffer(8, 8, [](int x, int y) {
        const bool inside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
        return Cell{inside ? InverseColor : White, 0};
    });
    // Target cell n samples source position n / 2.
    EXPECT_TRUE(EveryCell(Resized(block, 14, 14), [](int x, int y, const Cell& cell) {
        // Targets 4..10 sample source 2..5; targets 3 and 11 sample 1.5 and 5.5, halfway to White,
        // and lose the inverse mark.
        const bool inside = x >= 4 && x <= 10 && y >= 4 && y <= 10;
        return cell.Colour == (inside ? InverseColor : White);
    }));
}

TEST(ResizeBuffer, StrictReductionKeepsSolidMarkerBlocks)
{
    const PixelBuffer halves = MakeBuffer(32, 16, [](int x, int) { return Cell{x < 16 ? InverseColor : TransparentColor, 0}; });
    // Each target cell averages a 2 by 2 block holding one marker, so the marker survives the
    // reduction.
    EXPECT_TRUE(EveryCell(Resized(halves, 15, 7), [](int x, int, const Cell& cell) {
        return cell.Colour == (x < 8 ? InverseColor : TransparentColor);
    }));
}

TEST(ResizeBuffer, TransparentCellsLendTheirNeighboursColourAndCountAsFullyTransparent)
{
    const PixelBuffer halves = MakeBuffer(4, 4, [](int x, int) { return x < 2 ? Cell{Red, 0} : Cell{TransparentColor, 0}; });
    // Column 3 samples halfway between the last red and the first transparent column.
    EXPECT_TRUE(EveryCell(Resized(halves, 6, 3), [](int x, int, const Cell& cell) {
        if (x < 3)
            return cell == Cell{Red, 0};
        // Halfway between transparency 0 and the 255 of the transparent cell gives 127.5, rounded
        // to 128, with the red colour kept.
        if (x == 3)
            return cell == Cell{Red, 128};
        return cell.Colour == TransparentColor;
    }));
}

TEST(ResizeBuffer, TooLargeOrNegativeLeavesTheBufferAsItWas)
{
    const PixelBuffer source = MakeBuffer(4, 4, [](int x, int y) { return Cell{Distinct(x, y), 0}; });
    PixelBuffer buffer = source;
    // 40000 columns, and 8000 by 8000, are refused and the buffer is kept as it was.
    EXPECT_FALSE(ResizeBuffer(buffer, 40000, 3));
    EXPECT_FALSE(ResizeBuffer(buffer, 8000, 8000));
    EXPECT_EQ(buffer, source);
    // A negative bound reports success but changes nothing.
    EXPECT_TRUE(ResizeBuffer(buffer, -1, 3));
    EXPECT_EQ(buffer, source);
}

// The editor form on the Selection buffer of a document with one image.
class ResizeSelectionCommand : public ::testing::Test {
protected:
    void SetUpImage(int16_t depth)
    {
        // ResizeSelection reapplies this image's depth outside batch mode.
        ASSERT_TRUE(state.Document.AddImage(15, 15, depth, 0));
        // A transparency ramp over eight columns.
        state.Sel.SelPixels = MakeBuffer(8, 2, [](int x, int) { return Cell{RGB(200, 100, 50), x * 36}; });
        state.Sel.SelMaxX = 7;
        state.Sel.SelMaxY = 1;
    }
    bool Resize(int newMaxX, int newMaxY, bool quiet = false, double share = 50)
    {
        // Passes the fixture's bar, so the advance can be read from bar.value.
        return ResizeSelection(state, view, newMaxX, newMaxY, &bar, share, quiet);
    }
    bool ShowedResizingText() const
    {
        return std::find(view.StatusTexts.begin(), view.StatusTexts.end(), ResizingText) != view.StatusTexts.end();
    }
    void ExpectPointerAndStatusRestored() const
    {
        EXPECT_FALSE(view.Busy);
        ASSERT_FALSE(view.StatusTexts.empty());
        EXPECT_EQ(view.StatusTexts.back(), "");
    }

    EditorState state;
    RecordingView view;
    RecordingBar bar;
};

struct DepthCase {
    int16_t depth;
    bool batch;
    bool oneBitTransparency; // every cell opaque or TransparentColor
};

class ResizeSelectionDepth : public ResizeSelectionCommand, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(ResizeSelectionDepth, ReappliesTheImageDepthOutsideBatches)
{
    const DepthCase c = GetParam();
    SetUpImage(c.depth);
    state.Sel.BatchMode = c.batch;
    // Eight columns become fifteen: column x samples source x / 2, so its transparency is 18x,
    // from 0 up to 252.
    ASSERT_TRUE(Resize(14, 1));
    const PixelBuffer& result = state.Sel.SelPixels;
    int graded = 0;
    int transparent = 0;
    for (int x = 0; x <= 14; ++x) {
        const Cell cell = At(result, x, 0);
        graded += cell.Transparency > 0 && cell.Transparency < 255;
        transparent += cell.Colour == TransparentColor;
    }
    // At depth 24 outside a batch, transparency is expected to become all or nothing: 18x reaches
    // 128 only in columns 8..14, seven cells.
    if (c.oneBitTransparency) {
        EXPECT_EQ(graded, 0);
        EXPECT_EQ(transparent, 7) << "the cells of transparency 128 and above";
    } else {
        // Otherwise columns 1..14 keep their graded values and column 0 stays opaque.
        EXPECT_EQ(graded, 14);
        EXPECT_EQ(transparent, 0);
    }
    // The status text is shown only outside batch mode.
    EXPECT_EQ(ShowedResizingText(), !c.batch);
    ExpectPointerAndStatusRestored();
}

INSTANTIATE_TEST_SUITE_P(Depths, ResizeSelectionDepth,
                         ::testing::Values(DepthCase{24, false, true}, DepthCase{32, false, false},
                                           DepthCase{24, true, false}));

TEST_F(ResizeSelectionCommand, LeavesAFloatingSelectionInPlaceKeepsACopyAndRedrawsIt)
{
    SetUpImage(32);
    state.Sel.Selected = true;
    state.Sel.SelLeft = 3;
    state.Sel.SelTop = 4;
    ASSERT_TRUE(Resize(11, 5));
    EXPECT_EQ(state.Sel.SelMaxX, 11);
    EXPECT_EQ(state.Sel.SelMaxY, 5);
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 11);
    // SelBackup is expected to hold a copy of the resized pixels.
    EXPECT_EQ(state.Sel.SelBackup, state.Sel.SelPixels);
    EXPECT_EQ(state.Sel.SelLeft, 3);
    EXPECT_EQ(state.Sel.SelTop, 4);
    // The floating selection is drawn once.
    EXPECT_EQ(view.SelectionDraws, 1);
    EXPECT_TRUE(state.Document.Saved) << "callers mark the change themselves";
    // No undo step is recorded.
    EXPECT_EQ(state.Undo.Undo.Level(), -1);
}

TEST_F(ResizeSelectionCommand, NegativeBoundChangesNothingAndRestoresPointerAndStatus)
{
    // Each bound is tried negative in turn, with the image set up again each time.
    for (auto [newMaxX, newMaxY] : {std::pair{-1, 5}, {5, -1}}) {
        SetUpImage(32);
        state.Sel.Selected = true;
        const PixelBuffer before = state.Sel.SelPixels;
        // A negative bound reports success yet leaves the pixels and bounds as they were and draws
        // nothing.
        EXPECT_TRUE(Resize(newMaxX, newMaxY));
        EXPECT_EQ(state.Sel.SelPixels, before);
        EXPECT_EQ(state.Sel.SelMaxX, 7);
        EXPECT_TRUE(ShowedResizingText());
        ExpectPointerAndStatusRestored();
        EXPECT_EQ(view.SelectionDraws, 0);
    }
}

TEST_F(ResizeSelectionCommand, TooLargeIsRefusedAndChangesNothing)
{
    SetUpImage(32);
    const PixelBuffer before = state.Sel.SelPixels;
    // A result of 32768 by 2001 is refused with false.
    EXPECT_FALSE(Resize(32767, 2000));
    EXPECT_EQ(state.Sel.SelPixels, before);
    EXPECT_EQ(state.Sel.SelMaxX, 7);
    ExpectPointerAndStatusRestored();
    // Only that a refusal text exists is checked here.
    EXPECT_FALSE(SelectionTooLargeText().empty());
}

struct ProgressCase {
    const char* name;
    int width, newWidth;
    bool quiet;
    double expectedAdvance; // as a part of the share
};

class ResizeSelectionProgress : public ResizeSelectionCommand, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ResizeSelectionProgress, AdvancesTheBarByItsShare)
{
    const ProgressCase c = GetParam();
    SetUpImage(32);
    state.Sel.SelPixels = MakeBuffer(c.width, c.width, [](int x, int y) { return Cell{Distinct(x, y), 0}; });
    ASSERT_TRUE(Resize(c.newWidth - 1, c.newWidth - 1, c.quiet, 50));
    EXPECT_NEAR(bar.value, 50 * c.expectedAdvance, 1e-6);
    // Events are pumped only when the resize is not quiet.
    EXPECT_EQ(view.EventPumps > 0, !c.quiet);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResizeSelectionProgress,
                         ::testing::Values(ProgressCase{"Enlarging", 16, 32, false, 1},
                                           ProgressCase{"Reducing", 32, 16, false, 0.5},
                                           ProgressCase{"Quiet", 16, 32, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResizeSelectionCommand, NeverMovesTheBarBeyondItsMaximum)
{
    SetUpImage(32);
    bar.value = 90;
    // From 90, a share of 50 would reach 140; the bar is expected to stop at 100.
    ASSERT_TRUE(Resize(30, 30, false, 50));
    EXPECT_DOUBLE_EQ(bar.value, 100);
}

} // namespace
