/*
 * Tests AdjustImage, which opens a dialog on a copy of the current image or of the floating
 * selection, then keeps or drops the dialog's changes. Kept changes to the image become one undo
 * step holding the old pixels, clear Saved and are reduced to the image's depth. A floating
 * selection is changed in place with no undo step. Cancel leaves the document saved, and each run
 * redraws the canvas or the selection once.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/adjust_image_command.h"
#include "support/document_pixels.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class AdjustImageCommand : public ::testing::Test {
protected:
    // The fixture holds one 4 x 4 image at 8 bits, since AddImage takes the largest coordinates (3
    // and 3). It is filled with RGB(50x, 50y, 100), marked saved, and its pixel slab is kept for
    // comparison.
    void SetUp() override
    {
        state.Document.ClearImages();
        state.Document.AddImage(3, 3, 8, 0);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                state.Document.Pixel(0, x, y, ColourPlane) = RGB(x * 50, y * 50, 100);
        state.Document.Saved = true;
        image = state.Document.IconPixels[0];
    }
    // A dialog that sees the buffer, changes it as the sliders would (keeping
    // the backup) and closes with OK or Cancel.
    std::function<bool()> Dialog(bool ok)
    {
        // The lambda records what it was given and takes the backup first so that Cancel can
        // restore it. It then sets one colour and one transparency.
        return [this, ok] {
            Selection& selection = state.Sel;
            seen = selection.SelPixels;
            selection.SelBackup = selection.SelPixels;
            selection.SelPixels.at(1, 1, ColourPlane) = RGB(1, 2, 3);
            selection.SelPixels.at(2, 2, TransparencyPlane) = 200;
            if (!ok)
                selection.SelPixels = selection.SelBackup;
            return ok;
        };
    }

    EditorState state;
    RecordingView view;
    PixelSlab image;
    PixelBuffer seen;
};

} // namespace

TEST_F(AdjustImageCommand, KeptChangesAreOneUndoStepAtTheImagesDepth)
{
    AdjustImage(state, view, Dialog(true));
    // Cell (3, 2) holds RGB(3 x 50, 2 x 50, 100) = RGB(150, 100, 100), so the dialog saw the
    // image's own pixels.
    EXPECT_EQ(At(seen, 3, 2).Colour, RGB(150, 100, 100)) << "the dialog works on a copy of the image";
    // Level 0 means a single undo step, and its snapshot is the whole 4 x 4 image as it was before
    // the change.
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    EXPECT_EQ(state.Undo.Undo.Newest(), SlabRectangle(image, 3, 3));
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(state.Document.Pixel(0, 1, 1, ColourPlane), RGB(1, 2, 3));
    // At 8 bits the transparency of 200 set by the dialog turns the cell into TransparentColor.
    EXPECT_EQ(state.Document.Pixel(0, 2, 2, ColourPlane), TransparentColor) << "8 bits: one-bit transparency";
    EXPECT_EQ(view.Redraws, 1);
}

TEST_F(AdjustImageCommand, CancelChangesNothing)
{
    AdjustImage(state, view, Dialog(false));
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_EQ(state.Document.IconPixels[0], image);
    EXPECT_EQ(view.Redraws, 1) << "the preview is taken off the canvas";
}

TEST_F(AdjustImageCommand, AFloatingSelectionIsAdjustedAndTheImageLeftAlone)
{
    state.Sel.SelPixels = MakeBuffer(3, 3, [](int, int) { return Cell{RGB(9, 9, 9), 0}; });
    state.Sel.SelMaxX = state.Sel.SelMaxY = 2;
    state.Sel.Selected = true;
    AdjustImage(state, view, Dialog(true));
    EXPECT_EQ(At(seen, 0, 0).Colour, RGB(9, 9, 9));
    EXPECT_EQ(At(state.Sel.SelPixels, 1, 1).Colour, RGB(1, 2, 3));
    // The selection is reduced like the 8-bit image it floats over: transparency 200 turns the
    // cell into TransparentColor with transparency 0.
    EXPECT_EQ(At(state.Sel.SelPixels, 2, 2), (Cell{TransparentColor, 0}));
    EXPECT_EQ(state.Document.IconPixels[0], image);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(view.SelectionDraws, 1);

    state.Document.Saved = true;
    // Cancel on a floating selection keeps Saved set but still draws the selection again.
    AdjustImage(state, view, Dialog(false));
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_EQ(view.SelectionDraws, 2);
}
