/*
 * Checks how SetSelection commits a floating buffer into image 0. Each test lays a buffer over a 4
 * x 4 blue image at (1, 1), fills some buffer cells, commits, and reads back both planes of the
 * image. Buffer cell (x, y) lands on image cell (x + 1, y + 1).
 */
#include "document/command_fixture.h"

#include "glimworth/document/commit_selection.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Blue = RGB(0, 0, 255);

struct CommitFixture : CommandFixture {
    // A 4 x 4 image of one colour and a 2 x 2 selection at (1, 1).
    void Prepare(int16_t depth, bool opaque)
    {
        state.Document.ClearImages();
        AddFilledImage(4, 4, depth, Blue);
        Selection& sel = state.Sel;
        // ResizeBuffer(1, 1) leaves room for cells 0 and 1 on each axis, which are the cells
        // SetSel writes.
        sel.ResizeBuffer(1, 1);
        sel.SelLeft = 1;
        sel.SelTop = 1;
        sel.Selected = true;
        sel.SelOpaque = opaque;
        // Saved starts true so a test can tell whether the commit marked the document changed.
        state.Document.Saved = true;
    }
    void SetSel(int x, int y, int32_t color, int32_t transparency = 0)
    {
        state.Sel.SelPixels.at(x, y, PixelSlab::ColourPlane) = color;
        state.Sel.SelPixels.at(x, y, PixelSlab::TransparencyPlane) = transparency;
    }
    int32_t Color(int x, int y) const { return state.Document.Pixel(0, x, y, PixelSlab::ColourPlane); }
    int32_t Transparency(int x, int y) const { return state.Document.Pixel(0, x, y, PixelSlab::TransparencyPlane); }
};
} // namespace

TEST_F(CommitFixture, TransparentCommitCopiesEveryCellButEmptyOnes)
{
    Prepare(32, false);
    SetSel(0, 0, Red, 100);
    SetSel(1, 0, TransparentColor);
    SetSel(0, 1, EmptyColor);
    SetSel(1, 1, InverseColor);
    // The commit must end the float, clear Saved and push exactly one undo snapshot, taking the
    // level from empty to 0.
    SetSelection(state, view);

    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "one undo snapshot";
    EXPECT_EQ(Color(0, 0), Blue) << "outside the selection";
    EXPECT_EQ(Color(1, 1), Red);
    EXPECT_EQ(Transparency(1, 1), 100);
    EXPECT_EQ(Color(2, 1), TransparentColor);
    EXPECT_EQ(Color(1, 2), Blue) << "an empty cell leaves the image";
    EXPECT_EQ(Color(2, 2), InverseColor);
}

TEST_F(CommitFixture, OpaqueCommitKeepsTheImageUnderTransparentAndBackColourCells)
{
    Prepare(32, true);
    // White is the back colour, so buffer cell (1, 0), also white, counts as background and leaves
    // image cell (2, 1) blue.
    state.Drawing.BackColor = RGB(255, 255, 255);
    SetSel(0, 0, TransparentColor);
    SetSel(1, 0, RGB(255, 255, 255));
    SetSel(0, 1, Red, 255);
    SetSel(1, 1, Red, 0);
    // Image cell (2, 2), under buffer (1, 1), gets transparency 40, so the buffer's 0 is the
    // smaller value and its red is kept as it is.
    state.Document.Pixel(0, 2, 2, PixelSlab::TransparencyPlane) = 40;
    SetSelection(state, view);

    EXPECT_EQ(Color(1, 1), Blue);
    EXPECT_EQ(Color(2, 1), Blue);
    EXPECT_EQ(Color(1, 2), BlendColors(Red, Blue, 255)) << "a fully transparent cell takes the image's colour";
    EXPECT_EQ(Transparency(1, 2), 0) << "the smaller transparency";
    EXPECT_EQ(Color(2, 2), Red) << "no more transparent than the image: its own colour";
    EXPECT_EQ(Transparency(2, 2), 0);
}

TEST_F(CommitFixture, OpaqueCommitOverSpecialImageCells)
{
    Prepare(32, true);
    // Red at transparency 30 replaces a TransparentColor image cell outright, transparency
    // included, but does not replace an InverseColor cell.
    state.Document.Pixel(0, 1, 1, PixelSlab::ColourPlane) = TransparentColor;
    state.Document.Pixel(0, 2, 1, PixelSlab::ColourPlane) = InverseColor;
    SetSel(0, 0, Red, 30);
    SetSel(1, 0, Red, 30);
    SetSelection(state, view);
    EXPECT_EQ(Color(1, 1), Red);
    EXPECT_EQ(Transparency(1, 1), 30);
    EXPECT_EQ(Color(2, 1), InverseColor);
}

TEST_F(CommitFixture, TransparencyReachesOnly32BitImagesAndCellsOutsideAreDropped)
{
    Prepare(24, false);
    // At (3, 3), buffer (0, 0) covers the image corner and buffer (1, 1) falls beyond it.
    state.Sel.SelLeft = 3;
    state.Sel.SelTop = 3;
    SetSel(0, 0, Red, 200);
    SetSel(1, 1, Red, 200);
    SetSelection(state, view);
    EXPECT_EQ(Color(3, 3), Red);
    // The 24-bit image keeps transparency 0 though the buffer cell held 200.
    EXPECT_EQ(Transparency(3, 3), 0);
}

TEST_F(CommitFixture, NothingFloatingNothingHappens)
{
    Prepare(32, false);
    // With Selected false, the commit must leave the pixels, the undo stack and the Saved flag
    // untouched.
    state.Sel.Selected = false;
    SetSel(0, 0, Red);
    SetSelection(state, view);
    EXPECT_EQ(Color(1, 1), Blue);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_TRUE(state.Document.Saved);
}
