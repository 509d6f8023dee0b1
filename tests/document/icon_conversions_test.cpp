/*
 * Tests the colour reductions on pixel buffers and the commands that apply them. Each buffer
 * reduction makes transparency one bit, leaves transparent and screen-inverse cells as they are,
 * and ends with every cell opaque. The commands reduce a floating selection when there is one, or
 * else the current image as an undoable effect that redraws. In a batch, or with the bracket left
 * open, only the selection buffer changes while the image and the undo stack stay as they were.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/document_pixels.h"
#include "support/recording_view.h"
#include "glimworth/document/formats/colour_reduction.h"
#include "glimworth/document/icon_conversions.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {


struct Cell {
    int32_t color;
    int32_t transparency;
};

PixelBuffer Row(const std::vector<Cell>& cells)
{
    // PixelBuffer takes the last x and y indexes, so n cells give a buffer whose last x index is n
    // - 1, with one row.
    PixelBuffer buffer(static_cast<int>(cells.size()) - 1, 0);
    for (std::size_t x = 0; x < cells.size(); ++x) {
        buffer.at(static_cast<int>(x), 0, 0) = cells[x].color;
        buffer.at(static_cast<int>(x), 0, 1) = cells[x].transparency;
    }
    return buffer;
}

std::vector<int32_t> Colours(const PixelBuffer& buffer)
{
    std::vector<int32_t> colours;
    for (int x = 0; x <= buffer.MaxX(); ++x) {
        EXPECT_EQ(buffer.at(x, 0, 1), 0) << "every cell ends opaque";
        colours.push_back(buffer.at(x, 0, 0));
    }
    return colours;
}

} // namespace

TEST(IconConversions, TransparencyBecomesOneBit)
{
    // Transparency 127 stays visible, 128 turns transparent; special cells keep their colour.
    const std::vector<Cell> cells{{Black, 127},         {Black, 128},          {RGB(255, 0, 0), 100},
                                  {RGB(10, 20, 30), 1}, {TransparentColor, 50}, {InverseColor, 200}};
    PixelBuffer to256 = Row(cells);
    ReduceBufferTo256Colors(to256);
    // Visible, partly transparent cells are first blended toward white by their transparency:
    // black at 127 gives grey 127, red at 100 gives RGB(255, 100, 100), and RGB(10, 20, 30) at 1
    // is unchanged.
    EXPECT_EQ(Colours(to256), (std::vector<int32_t>{RGB(127, 127, 127), TransparentColor, RGB(255, 100, 100),
                                                    RGB(10, 20, 30), TransparentColor, InverseColor}));

    PixelBuffer to16 = Row(cells);
    ReduceBufferTo16Colors(to16);
    const std::vector<int32_t> sixteen = Colours(to16);
    EXPECT_EQ(sixteen[1], TransparentColor);
    EXPECT_EQ(sixteen[4], TransparentColor);
    EXPECT_EQ(sixteen[5], InverseColor);

    PixelBuffer toMono = Row(cells);
    ReduceBufferToMonochrome(toMono);
    const std::vector<int32_t> mono = Colours(toMono);
    EXPECT_EQ(mono[0], Black);
    EXPECT_EQ(mono[1], TransparentColor);
    EXPECT_EQ(mono[5], InverseColor);
}

TEST(IconConversions, LargeBuffersAreThresholdedWithoutDiffusion)
{
    // Diffusion needs both last indexes below 300.
    PixelBuffer buffer(300, 1);
    // The buffer is 301 by 2 cells, and its last x index of 300 is not below 300, so the reduction
    // takes the threshold path.
    for (int x = 0; x <= 300; ++x)
        for (int y = 0; y < 2; ++y)
            buffer.at(x, y, 0) = y == 0 ? RGB(128, 128, 128) : RGB(129, 128, 128);
    ReduceBufferToMonochrome(buffer);
    for (int x = 0; x <= 300; ++x) {
        // The threshold falls between channel sums 384 and 385: 128 + 128 + 128 goes black, 129 +
        // 128 + 128 goes white.
        ASSERT_EQ(buffer.at(x, 0, 0), Black) << "sum 384";
        ASSERT_EQ(buffer.at(x, 1, 0), White) << "sum 385";
    }
}

TEST(IconConversions, SixteenColourResultHoldsOnlyStandardColours)
{
    PixelBuffer buffer(39, 39);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y)
            buffer.at(x, y, 0) = RGB(x * 6, y * 6, 255 - x * 3);
    ReduceBufferTo16Colors(buffer);
    PaletteWork sixteen;
    Set16ColorPalette(sixteen);
    const std::set<int32_t> standard(sixteen.Palette.begin(), sixteen.Palette.end());
    std::set<int32_t> used;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) {
            ASSERT_TRUE(standard.count(buffer.at(x, y, 0)));
            used.insert(buffer.at(x, y, 0));
        }
    EXPECT_GT(used.size(), 3u) << "the gradient is dithered over several colours";
}

namespace {

class ConvertIcon : public ::testing::Test {
protected:
    // Builds a 4 by 2 4-bit image with a red top row, a dark blue bottom row, and transparency 200
    // in the last bottom cell. The untouched slab is kept for comparison.
    void SetUp() override
    {
        state.Document.ClearImages();
        state.Document.AddImage(3, 1, 4, 0);
        for (int x = 0; x < 4; ++x) {
            state.Document.Pixel(0, x, 0, 0) = RGB(250, 10, 10);
            state.Document.Pixel(0, x, 1, 0) = RGB(10, 10, 120);
        }
        state.Document.Pixel(0, 3, 1, 1) = 200;
        original = state.Document.IconPixels[0];
    }
    EditorState state;
    RecordingView view;
    PixelSlab original;
};

} // namespace

TEST_F(ConvertIcon, RunsAsAnEffectOnTheCurrentImage)
{
    ConvertIconTo16Colors(state, view, false);
    const IconDocument& document = state.Document;
    // At 16 colours, RGB(250, 10, 10) goes to standard red and RGB(10, 10, 120) to RGB(0, 0, 128).
    // The cell at transparency 200 becomes transparent and its transparency is cleared.
    EXPECT_EQ(document.Pixel(0, 0, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(document.Pixel(0, 0, 1, 0), RGB(0, 0, 128));
    EXPECT_EQ(document.Pixel(0, 3, 1, 0), TransparentColor);
    EXPECT_EQ(document.Pixel(0, 3, 1, 1), 0);
    EXPECT_FALSE(document.Saved);
    // One undo step is taken, holding the image's rectangle as it was before the change.
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    EXPECT_EQ(state.Undo.Undo.Newest(), SlabRectangle(original, state.Document.Info(0).MaxX, state.Document.Info(0).MaxY));
    EXPECT_EQ(view.Redraws, 1);
}

TEST_F(ConvertIcon, EndsAtTheImagesDepth)
{
    state.Document.Info(0).BitDepth = 1;
    // The 256-colour reduction is followed by one to the image's own 1-bit depth, so the red top
    // row ends black.
    ConvertIconTo256Colors(state, view, false);
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), Black);
    EXPECT_EQ(state.Document.Pixel(0, 3, 1, 0), TransparentColor);
}

TEST_F(ConvertIcon, FloatingSelectionIsReducedAndTheImageLeftAlone)
{
    // With a floating selection, the selection buffer is reduced instead of the image: grey 200
    // goes white and grey 10 goes black. No undo step is taken, and only the selection is redrawn.
    state.Sel.ResizeBuffer(1, 0);
    state.Sel.SelPixels.at(0, 0, 0) = RGB(200, 200, 200);
    state.Sel.SelPixels.at(1, 0, 0) = RGB(10, 10, 10);
    state.Sel.Selected = true;
    ConvertIconToMonochrome(state, view, false);
    EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), White);
    EXPECT_EQ(state.Sel.SelPixels.at(1, 0, 0), Black);
    EXPECT_EQ(state.Document.IconPixels[0], original);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(view.SelectionDraws, 1);
    EXPECT_EQ(view.Redraws, 0);
}

TEST_F(ConvertIcon, BatchAndOpenBracketOnlyReduceTheBuffer)
{
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, 0) = RGB(200, 200, 200);
    // Batch mode reduces the selection buffer even though Selected is false.
    state.Sel.BatchMode = true;
    ConvertIconToMonochrome(state, view, false);
    EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), White);
    EXPECT_FALSE(state.Document.Saved);

    state.Sel.BatchMode = false;
    state.Document.Saved = true;
    state.Sel.SelPixels.at(0, 0, 1) = 130;
    // Passing true as the last argument keeps the bracket open: the buffer is reduced, with
    // transparency 130 turning transparent, but Saved, the image and the undo stack are left
    // alone.
    ConvertIconTo256Colors(state, view, true);
    EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), TransparentColor);
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_EQ(state.Document.IconPixels[0], original);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_EQ(view.Redraws, 1) << "the monochrome reduction's own redraw in the batch; none after";
}

TEST_F(ConvertIcon, InABatchOnlyTheMonochromeReductionRedrawsAndClosesItsBracket)
{
    // A 1-bit current image: closing the bracket would reduce to black and white.
    state.Document.Info(0).BitDepth = 1;
    state.Sel.BatchMode = true;
    const int32_t red = RGB(255, 0, 0);
    state.Sel.ResizeBuffer(0, 0);
    // The 16- and 256-colour reductions leave pure red as it is, so neither reduces the buffer to
    // the image's 1-bit depth.
    for (auto reduce : {ConvertIconTo16Colors, ConvertIconTo256Colors}) {
        state.Sel.SelPixels.at(0, 0, 0) = red;
        reduce(state, view, false);
        EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), red) << "left as the reduction made it";
    }
    EXPECT_EQ(view.Redraws, 0);

    state.Sel.SelPixels.at(0, 0, 1) = 130;
    // Transparency 130 becoming transparent shows this reduction ran, while the image and the undo
    // stack stay untouched.
    ConvertIconToMonochrome(state, view, false);
    EXPECT_EQ(view.Redraws, 1);
    EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), TransparentColor);
    EXPECT_EQ(state.Document.IconPixels[0], original);
    EXPECT_TRUE(state.Undo.Undo.Empty());
}
