/*
 * Checks the floating selection's helpers and commands: FixPix rounding, and the status-bar colour
 * text for each image depth. It also covers SelectAll lifting the whole image, ClearSelection
 * discarding what floats, and MarqueeDrag moving the selection by whole cells. Every step shares
 * the fixture's image, editor state and recording views, so each test reads its outcome from the
 * same Selection, undo stack and panels.
 */
#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/selection/marquee_drag.h"
#include "glimworth/canvas/colours/standard_color_names.h"
#include "glimworth/canvas/colours/status_text.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
using SelectionFixture = CanvasFixture;
} // namespace

TEST(FixPix, RoundsTowardMinusInfinity)
{
    // Floors rather than truncates: -0.5 and -0.25 both give -1, while -3.0 stays -3.
    for (auto [value, expected] : {std::pair{2.7, 2}, {0.0, 0}, {-0.5, -1}, {-3.2, -4}, {-3.0, -3}, {-1.0, -1}, {-0.25, -1}})
        EXPECT_EQ(FixPix(value), expected) << value;
}

TEST(StatusText, DescribesAColourByTheImagesDepth)
{
    IconDocument document;
    document.AddImage(0, 0, 32, 0);
    const int32_t orange = RGB(255, 128, 0);
    EXPECT_EQ(StatusText(document, orange, 0), "R 255, G 128, B 0, A 0");
    // Passing TransparentColor as the alpha argument drops the A part even at 32 bits.
    EXPECT_EQ(StatusText(document, orange, TransparentColor), "R 255, G 128, B 0");
    EXPECT_EQ(StatusText(document, TransparentColor, 0), "Transparent");
    EXPECT_EQ(StatusText(document, InverseColor, 0), "Inverted");
    EXPECT_EQ(StatusText(document, orange, 77), "R 255, G 128, B 0, A 77");
    document.Info(0).BitDepth = 24;
    // At 24 and 8 bits no alpha is shown. At 4 and 1 bits only names of the sixteen standard
    // colours appear, and any other colour gives an empty string.
    EXPECT_EQ(StatusText(document, orange, 0), "R 255, G 128, B 0");
    document.Info(0).BitDepth = 8;
    EXPECT_EQ(StatusText(document, RGB(1, 2, 3), 0), "R 1, G 2, B 3");
    document.Info(0).BitDepth = 4;
    EXPECT_EQ(StatusText(document, orange, 0), "");
    EXPECT_EQ(StatusText(document, RGB(128, 0, 0), 0), "Maroon");
    EXPECT_EQ(StatusText(document, RGB(0, 128, 128), 77), "Teal");
    EXPECT_EQ(StatusText(document, InverseColor, 0), "Inverted");
    document.Info(0).BitDepth = 1;
    EXPECT_EQ(StatusText(document, RGB(255, 255, 255), 0), "White");
    EXPECT_EQ(Convert16toName(192, 192, 192), "Grey");
    // Convert16toName matches exactly, so a colour one step off grey finds no name.
    EXPECT_EQ(Convert16toName(192, 192, 191), std::nullopt) << "Empty: none of the sixteen";
}

TEST_F(SelectionFixture, SelectAllLiftsTheImageWithTheSelectToolAndOneSnapshot)
{
    Image(32, 16, 32, Red, 20);
    state.Drawing.BackColor = White;
    SelectAll(state, view, canvas);
    const Selection& sel = state.Sel;
    EXPECT_TRUE(sel.Selected);
    EXPECT_EQ(sel.SelMaxX, 31);
    EXPECT_EQ(sel.SelMaxY, 15);
    // The lifted cells keep both colour and transparency, while the image under them is refilled
    // with the back colour at transparency 0.
    EXPECT_EQ(sel.SelPixels.at(31, 15, 0), Red);
    EXPECT_EQ(sel.SelPixels.at(31, 15, 1), 20);
    EXPECT_EQ(Count(White), 32 * 16) << "the image is left in the back colour";
    EXPECT_EQ(Transparency(4, 4), 0);
    // Level 0 means a single snapshot, as the two snapshots below show up as level 1.
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    EXPECT_EQ(canvas.Tools, std::vector<Tool>{Tool::Select});
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int16_t>(Tool::Select));
    EXPECT_GE(view.SelectionDraws, 1);

    SelectAll(state, view, canvas);
    // A second SelectAll over a selection that already spans the image commits nothing and takes
    // no snapshot.
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "a selection spanning the image stays";
}

TEST_F(SelectionFixture, SelectAllCommitsASmallerSelectionFirst)
{
    Image(8, 8, 32, Red);
    state.Sel.ResizeBuffer(1, 1);
    state.Sel.SelPixels.at(0, 0, 0) = Blue;
    state.Sel.SelPixels.at(1, 0, 0) = Blue;
    state.Sel.SelPixels.at(0, 1, 0) = Blue;
    state.Sel.SelPixels.at(1, 1, 0) = Blue;
    state.Sel.SelLeft = 3;
    state.Sel.SelTop = 3;
    state.Sel.Selected = true;
    SelectAll(state, view, canvas);
    // The committed 2 x 2 block at (3, 3) reappears at the same place in the lifted buffer.
    EXPECT_EQ(state.Sel.SelPixels.at(3, 3, 0), Blue) << "the committed cells were lifted with the rest";
    EXPECT_EQ(state.Undo.Undo.Level(), 1) << "one snapshot for the commit, one for the lift";
}

TEST_F(SelectionFixture, ClearingDiscardsTheSelectionAndLeavesTheImage)
{
    Image(8, 8, 32, Red);
    SelectAll(state, view, canvas);
    ClearSelection(state, view);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 0);
    // Clearing drops the lifted cells, so the image keeps the back colour that the lift left
    // behind.
    EXPECT_EQ(Count(White), 64) << "the lifted cells are gone";
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "no snapshot of its own";

    ClearSelection(state, view); // also without a selection
    EXPECT_FALSE(state.Sel.Selected);
}

TEST_F(SelectionFixture, DraggingTheMarqueeMovesByWholeCellsAndCtrlLeavesOneCopyPerPress)
{
    Image(16, 16, 32, White);
    state.Drawing.PixelSize = 8;
    state.Sel.ResizeBuffer(1, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            state.Sel.SelPixels.at(x, y, 0) = Red;
    state.Sel.Selected = true;
    MarqueeDrag drag(state, view, canvas);

    // At 8 screen pixels per cell, (12, 4) is cell (1, 0), and that grab offset is kept for the
    // drag.
    drag.Press(12, 4); // grabs cell (1, 0) of the selection
    drag.Move(1, 0, 12 + 3 * 8, 4 + 8);
    // The pointer reaches cell (4, 1), since 36 / 8 gives column 4 and 12 / 8 gives row 1. Less
    // the grabbed offset, the corner goes to (3, 1).
    EXPECT_EQ(state.Sel.SelLeft, 3);
    EXPECT_EQ(state.Sel.SelTop, 1);
    // The marquee moved with the selection, so the same pointer position is now one cell in.
    drag.Move(1, 2, 12, 4 - 8 * 2);
    EXPECT_EQ(state.Sel.SelTop, -1);
    // Shift value 2 is Ctrl, which stamps a copy into the image. With the top at -1, only row 0 of
    // the 2 x 2 block lies inside, giving two red cells.
    EXPECT_TRUE(state.Sel.Selected) << "the copy is committed, the selection floats on";
    EXPECT_EQ(Count(Red), 2) << "the copy's cells inside the image";
    drag.Move(1, 2, 12 + 8, 4);
    EXPECT_EQ(Count(Red), 2) << "one copy per press";
    drag.Release();
    // The release ends the press, so the next Ctrl move may stamp again.
    drag.Press(12, 4);
    drag.Move(1, 2, 12 + 8, 4);
    EXPECT_EQ(Count(Red), 4) << "a new press leaves a new copy";

    drag.Move(0, 0, 4, 4);
    // Panel 2 shows the hovered cell's colour and transparency.
    EXPECT_EQ(canvas.Panels[2], "R 255, G 0, B 0, A 0") << "hovering tells the cell's colour";
}
