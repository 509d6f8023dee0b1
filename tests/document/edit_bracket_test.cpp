/*
 * Checks the SelStart/SelEnd bracket in its three modes. With nothing floating, SelStart takes an
 * undo snapshot, marks the document unsaved and copies image 0 into the selection buffer, and
 * SelEnd writes the buffer back and redraws. A floating selection is edited in place and the image
 * is left alone. In batch mode only the workspace buffer is reduced to the image's depth.
 */
#include <gtest/gtest.h>

#include "support/document_pixels.h"
#include "support/recording_view.h"
#include "glimworth/document/edit_bracket.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class EditBracket : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Document.ClearImages();
        state.Document.AddImage(3, 3, 32, 0);
        // Plane 0 holds colour and plane 1 holds transparency, so cell (1, 1) is a coloured cell
        // at transparency 100.
        state.Document.Pixel(0, 1, 1, 0) = RGB(10, 20, 30);
        state.Document.Pixel(0, 1, 1, 1) = 100;
        // Saved starts true so the change made by SelStart can be seen.
        state.Document.Saved = true;
    }
    // Depth only changes the recorded bit depth. The pixels stay 32-bit values, so what the tests
    // see is the reduction that SelEnd performs.
    void Depth(int16_t bitDepth) { state.Document.Info(0).BitDepth = bitDepth; }
    EditorState state;
    RecordingView view;
};

} // namespace

TEST_F(EditBracket, ImageModeTakesOneSnapshotAndWritesTheBufferBack)
{
    const PixelSlab before = state.Document.IconPixels[0];
    ASSERT_TRUE(SelStart(state, view));
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    // The snapshot is the whole 3 x 3 rectangle of the image as it stood before the edit.
    EXPECT_EQ(state.Undo.Undo.Newest(), SlabRectangle(before, 3, 3));
    EXPECT_EQ(view.UndoRepeatChanges, 1);
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 3);
    EXPECT_EQ(state.Sel.SelPixels.at(1, 1, 1), 100);

    state.Sel.SelPixels.at(2, 2, 0) = RGB(1, 2, 3);
    SelEnd(state, view);
    EXPECT_EQ(state.Document.Pixel(0, 2, 2, 0), RGB(1, 2, 3));
    EXPECT_EQ(state.Document.Pixel(0, 1, 1, 1), 100) << "32 bits keep graded transparency";
    EXPECT_EQ(view.Redraws, 1);
}

TEST_F(EditBracket, DepthsUpTo24BitsEndWithOneBitTransparency)
{
    Depth(8);
    // A transparency of 200 at (2, 2) must come back as TransparentColor with 0. The 100 at (1, 1)
    // is made opaque.
    state.Document.Pixel(0, 2, 2, 1) = 200;
    ASSERT_TRUE(SelStart(state, view));
    SelEnd(state, view);
    EXPECT_EQ(state.Document.Pixel(0, 1, 1, 1), 0);
    EXPECT_NE(state.Document.Pixel(0, 1, 1, 0), RGB(10, 20, 30)) << "lightened toward white";
    EXPECT_EQ(state.Document.Pixel(0, 2, 2, 0), TransparentColor);
    EXPECT_EQ(state.Document.Pixel(0, 2, 2, 1), 0);
}

TEST_F(EditBracket, FloatingSelectionIsTheBufferAndTheImageStays)
{
    const PixelSlab before = state.Document.IconPixels[0];
    // ResizeBuffer(0, 0) leaves one cell at (0, 0), which is given transparency 40 and marked as
    // floating.
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, 1) = 40;
    state.Sel.Selected = true;
    ASSERT_TRUE(SelStart(state, view));
    EXPECT_FALSE(state.Document.Saved);
    SelEnd(state, view);
    // SelEnd here only redraws the selection: the image, the undo stack and the full-redraw count
    // stay as they were.
    EXPECT_EQ(state.Document.IconPixels[0], before);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_EQ(view.SelectionDraws, 1);
    EXPECT_EQ(view.Redraws, 0);
}

TEST_F(EditBracket, BatchModeOnlyReducesTheWorkspace)
{
    Depth(1);
    const PixelSlab before = state.Document.IconPixels[0];
    // The 10 x 10 buffer is the workspace. Light grey at (9, 9) on a 1-bit image must turn white.
    state.Sel.ResizeBuffer(9, 9);
    state.Sel.SelPixels.at(9, 9, 0) = RGB(200, 200, 200);
    state.Sel.BatchMode = true;
    ASSERT_TRUE(SelStart(state, view));
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 9) << "the workspace is not replaced by the image";
    SelEnd(state, view);
    EXPECT_EQ(state.Sel.SelPixels.at(9, 9, 0), RGB(255, 255, 255));
    EXPECT_EQ(state.Document.IconPixels[0], before);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_EQ(view.Redraws + view.SelectionDraws, 0);
}

TEST_F(EditBracket, WriteBackCoversOnlyTheOverlap)
{
    state.Document.Pixel(0, 3, 3, 0) = RGB(5, 5, 5);
    ASSERT_TRUE(SelStart(state, view));
    // Shrinking the buffer after SelStart leaves cells 0 and 1 per axis, so SelEnd writes back
    // only that overlap.
    state.Sel.ResizeBuffer(1, 1);
    state.Sel.SelPixels.at(1, 1, 0) = RGB(7, 7, 7);
    SelEnd(state, view);
    EXPECT_EQ(state.Document.Pixel(0, 1, 1, 0), RGB(7, 7, 7));
    EXPECT_EQ(state.Document.Pixel(0, 3, 3, 0), RGB(5, 5, 5)) << "cells beyond the buffer are left alone";
}

TEST_F(EditBracket, TwoOpeningsTakeTwoSnapshots)
{
    // Each SelStart pushes its own snapshot, so two calls take the undo level from 0 to 1.
    ASSERT_TRUE(SelStart(state, view));
    ASSERT_TRUE(SelStart(state, view));
    EXPECT_EQ(state.Undo.Undo.Level(), 1);
}
