/*
 * Tests DropShadowBuffer, which casts a black, partly transparent shadow down and to the right of
 * opaque cells, and the DropShadow command that wraps it. In the buffer, TransparentColor and
 * InverseColor cells end with transparency 255, opaque pictures stay as they are, and single
 * pixels are softened. The command first commits a floating selection and records one undo step
 * for that and another for the shadow. It shows a status text while busy and changes only 32-bit
 * images.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/drop_shadow.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Red = RGB(200, 0, 0);

PixelBuffer Shadowed(PixelBuffer buffer)
{
    // Works on a copy and returns it, so tests can compare the result with the input.
    DropShadowBuffer(buffer);
    return buffer;
}

// A TransparentColor picture with an opaque block from `first` to `last` (both ways).
PixelBuffer Block(int side, int first, int last)
{
    // For example, Block(32, 8, 15) is an 8 x 8 red square covering 8 to 15 in a 32 x 32 picture.
    return MakeBuffer(side, side, [=](int x, int y) {
        const bool inside = x >= first && x <= last && y >= first && y <= last;
        return inside ? Cell{Red, 0} : Cell{TransparentColor, 0};
    });
}

} // namespace

TEST(DropShadow, FallsDownAndRightOfABlockAndFadesOut)
{
    const PixelBuffer result = Shadowed(Block(32, 8, 15));
    EXPECT_EQ(At(result, 11, 11), (Cell{Red, 0})) << "inside the block";
    // Cells (16, 16) and (17, 17) lie one and two cells beyond the block's lower right corner.
    const Cell near = At(result, 16, 16);
    const Cell far = At(result, 17, 17);
    EXPECT_EQ(near.Colour, 0);
    EXPECT_EQ(far.Colour, 0);
    EXPECT_LT(near.Transparency, far.Transparency) << "the shadow fades with the distance";
    EXPECT_LT(far.Transparency, 255);
    // More than three cells from the block, that is outside 5 to 18 in either direction, only
    // TransparentColor with full transparency remains.
    EXPECT_TRUE(EveryCell(result, [](int x, int y, const Cell& cell) {
        const bool farOff = x < 5 || y < 5 || x > 18 || y > 18;
        return !farOff || cell == Cell{TransparentColor, 255};
    }));
}

TEST(DropShadow, OpaqueAndTransparentPicturesKeepTheirPixels)
{
    const PixelBuffer opaque = MakeBuffer(16, 16, [](int x, int y) { return Cell{Distinct(x, y), 0}; });
    EXPECT_EQ(Shadowed(opaque), opaque);
    // A fully transparent picture gains no shadow; its transparency just goes to 255.
    const PixelBuffer clear = Shadowed(MakeBuffer(16, 16, [](int, int) { return Cell{TransparentColor, 0}; }));
    EXPECT_TRUE(EveryCell(clear, [](int, int, const Cell& cell) { return cell == Cell{TransparentColor, 255}; }));
}

TEST(DropShadow, SoftensAnIsolatedPixelAndLeavesInverseColours)
{
    PixelBuffer buffer = Block(16, 6, 6);
    buffer.at(1, 12, ColourPlane) = InverseColor;
    buffer = Shadowed(buffer);
    EXPECT_EQ(At(buffer, 6, 6).Colour, Red);
    EXPECT_GT(At(buffer, 6, 6).Transparency, 0) << "softened into partial transparency";
    // InverseColor keeps its colour and gets transparency 255, like the transparent cells.
    EXPECT_EQ(At(buffer, 1, 12), (Cell{InverseColor, 255}));
}

TEST(DropShadow, PicturesOneCellWideOrHigh)
{
    // Pictures one cell wide, one cell high, or a single cell keep their size and their opaque
    // first cell.
    for (const auto& [width, height] : {std::pair{1, 9}, {9, 1}, {1, 1}}) {
        const PixelBuffer result =
            Shadowed(MakeBuffer(width, height, [](int x, int) { return Cell{x % 2 ? TransparentColor : Red, 0}; }));
        EXPECT_EQ(result.MaxX(), width - 1);
        EXPECT_EQ(At(result, 0, 0).Colour, Red);
    }
}

TEST(DropShadow, CommandCommitsTheSelectionAndUndoRestoresTheImage)
{
    EditorState state;
    test::RecordingView view;
    state.Document.ClearImages();
    // The image is 16 x 16 at 32 bits. The 4 x 4 red selection floats at (4, 4) and so covers
    // cells 4 to 7.
    state.Document.AddImage(15, 15, 32, 0);
    const PixelSlab blank = state.Document.IconPixels[0];
    state.Sel.ResizeBuffer(3, 3);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            state.Sel.SelPixels.at(x, y, ColourPlane) = Red;
    state.Sel.SelLeft = 4;
    state.Sel.SelTop = 4;
    state.Sel.Selected = true;

    DropShadow(state, view);
    EXPECT_FALSE(state.Sel.Selected);
    // Level 1 means two undo steps.
    EXPECT_EQ(state.Undo.Undo.Level(), 1) << "the commit's snapshot and the shadow's";
    // Cell (8, 8) is the one just below and to the right of the committed block.
    EXPECT_EQ(state.Document.Pixel(0, 8, 8, ColourPlane), 0) << "shadow below the committed block";
    EXPECT_EQ(state.Undo.Undo.Newest().at(5, 5, ColourPlane), Red) << "the snapshot holds the committed image";
    EXPECT_EQ(view.StatusTexts, (std::vector<std::string>{"Adding Dropshadow...", ""}));
    EXPECT_FALSE(view.Busy);

    // Only the recorded depth changes, so pixels left unchanged show that the command does nothing
    // at 24 bits.
    state.Document.Info(0).BitDepth = 24;
    const PixelSlab shadowed = state.Document.IconPixels[0];
    DropShadow(state, view);
    EXPECT_EQ(state.Document.IconPixels[0], shadowed) << "only 32-bit images hold a shadow";
    EXPECT_NE(shadowed, blank);
}
