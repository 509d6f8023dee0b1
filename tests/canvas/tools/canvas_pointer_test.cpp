/*
 * Drives CanvasPointer through press, move and release at pointer positions given in screen
 * pixels, eight per cell, starting from a 16 x 16 32-bit image. The tests check what each tool
 * leaves in the image, the floating selection, the undo and repeat stacks, the status panels and
 * the tool bar. The fixture seeds a fixed random engine for the pointer's random source, so runs
 * repeat. Its helpers place the pointer in the middle of a cell. Buttons are 1 left, 2 right and 4
 * middle, and shift is 1 for Shift and 2 for Ctrl.
 */
#include <random>

#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/tools/canvas_pointer.h"
#include "glimworth/canvas/undo_repeat.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
constexpr int Zoom = 8;

struct PointerFixture : CanvasFixture {
    std::mt19937 engine{3};
    // The pointer draws its random numbers from [0, 1) through this seeded engine, so any random
    // use repeats from run to run.
    CanvasPointer pointer{state, view, canvas, [this] { return std::uniform_real_distribution<double>(0, 1)(engine); }};

    void SetUp() override
    {
        Image(16, 16, 32, White);
        state.Drawing.PixelSize = Zoom;
        state.Drawing.ForeColor = Red;
        state.Drawing.BackColor = Blue;
    }
    void Use(Tool tool) { state.Drawing.ToolIndex = static_cast<int16_t>(tool); }
    // Pointer positions in the middle of a cell.
    static double At(int cell) { return cell * Zoom + Zoom / 2.0; }
    void Press(int x, int y, int button = 1, int shift = 0) { pointer.Press(button, shift, At(x), At(y)); }
    void Move(int x, int y, int buttons = 1, int shift = 0) { pointer.Move(buttons, shift, At(x), At(y)); }
    void Release(int x, int y, int button = 1, int shift = 0) { pointer.Release(button, shift, At(x), At(y)); }
    // Exactly one move comes between press and release, so tools that act on moves see a single
    // step.
    void Drag(int x1, int y1, int x2, int y2, int button = 1, int shift = 0)
    {
        Press(x1, y1, button, shift);
        Move(x2, y2, button, shift);
        Release(x2, y2, button, shift);
    }
};
} // namespace

TEST_F(PointerFixture, APencilClickPlotsOnceWithOneSnapshotAndEmptiesRepeat)
{
    Use(Tool::Pencil);
    // A pushed repeat entry that the stroke must empty.
    state.Undo.Repeat.Push(state.Document.IconPixels[0], 15, 15);
    Press(0, 0);
    EXPECT_TRUE(pointer.Drawing());
    Release(0, 0);
    EXPECT_FALSE(pointer.Drawing());
    EXPECT_EQ(Count(Red), 1) << "the first press after start-up draws, at (0, 0) too";
    // Level 0 is the one snapshot taken at the press.
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    EXPECT_TRUE(state.Undo.Repeat.Empty());
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(canvas.Panels[3], "");
    EXPECT_EQ(canvas.Panels[4], "");

    Color(0, 0) = White;
    // Pressing again on the cell where the last stroke ended still plots there.
    Press(0, 0); // where the last stroke ended
    Release(0, 0);
    EXPECT_EQ(Color(0, 0), Red) << "the release forgot the last cell";
}

TEST_F(PointerFixture, TheReleaseOfEveryStrokeHasTheImageSetJudgedAgain)
{
    for (const Tool tool : {Tool::Pencil, Tool::Fill, Tool::Line, Tool::Gradient, Tool::Select, Tool::PickColor}) {
        Use(tool);
        // Reports counts how often the image set is judged again. It is reset for each tool, so
        // each tool's stroke is counted alone.
        view.Reports = 0;
        Press(1, 1);
        Move(4, 3);
        EXPECT_EQ(view.Reports, 0) << "not while the stroke goes on; tool " << static_cast<int>(tool);
        Release(4, 3);
        EXPECT_EQ(view.Reports, 1) << "tool " << static_cast<int>(tool);
    }
    view.Reports = 0;
    // With button 0 there is no stroke to end, so nothing is reported.
    pointer.Release(0, 0, At(2), At(2)); // a release without a button ends nothing
    EXPECT_EQ(view.Reports, 0);
}

TEST_F(PointerFixture, ColoursFollowTheButton)
{
    Use(Tool::Pencil);
    Drag(1, 1, 1, 1, 2);
    EXPECT_EQ(Color(1, 1), Blue) << "the right button draws in the back colour";

    Use(Tool::Rectangle);
    Drag(3, 3, 5, 5, 2);
    EXPECT_EQ(Color(4, 4), Blue);

    Use(Tool::Pencil);
    // The middle button reuses the last stroke's colour, here the back colour of the right-button
    // rectangle.
    Press(8, 8, 4); // the middle button keeps the last stroke's colours while moving
    Move(9, 8, 4);
    Release(9, 8, 4);
    EXPECT_EQ(Color(9, 8), Blue);
}

TEST_F(PointerFixture, ShiftSquaresTheOffsetFromThePress)
{
    Use(Tool::Pencil);
    Press(10, 10, 1, 1);
    // Offset (5, 2) from the press is squared to (5, 5), so (15, 15) is plotted instead of (15,
    // 12).
    Move(15, 12, 1, 1);
    // Offset (5, 0) has one side zero and stays horizontal.
    Move(15, 10, 1, 1);
    // 3 is Shift with Ctrl, which lifts the constraint, so (13, 6) is plotted as reached.
    Move(13, 6, 1, 3); // Shift with Ctrl: no constraint
    Release(13, 6, 1, 1);
    EXPECT_EQ(Color(15, 15), Red);
    EXPECT_EQ(Color(15, 12), White);
    EXPECT_EQ(Color(15, 10), Red);
    EXPECT_EQ(Color(13, 6), Red);

    Use(Tool::Line);
    Drag(2, 2, 9, 4, 1, 1);
    // Offset (7, 2) becomes (7, 7), so the line ends at (9, 9).
    EXPECT_EQ(Color(9, 9), Red) << "the line ends at (9, 9)";
    EXPECT_EQ(Color(9, 4), White);
    Drag(2, 0, 9, 0, 1, 1);
    EXPECT_EQ(Color(9, 0), Red) << "a horizontal drag stays horizontal";
}

TEST_F(PointerFixture, TheStatusBarTellsColourCellAndSize)
{
    Use(Tool::Pencil);
    Color(4, 4) = RGB(1, 2, 3);
    Transparency(4, 4) = 9;
    pointer.Move(0, 0, At(4), At(4));
    EXPECT_EQ(canvas.Panels[2], "R 1, G 2, B 3, A 9");
    // Panel 3 counts cells from one, so cell (4, 4) reads 5 x 5.
    EXPECT_EQ(canvas.Panels[3], "5 x 5");
    EXPECT_EQ(canvas.Panels.count(4), 0u) << "no size while hovering";
    EXPECT_EQ(Count(Red), 0) << "hovering draws nothing";

    Press(10, 2);
    Move(6, 2);
    // Panel 4 gives end minus press plus one on each axis: 6 - 10 + 1 = -3 and 2 - 2 + 1 = 1.
    EXPECT_EQ(canvas.Panels[4], "-3 x 1");
    // Less than a cell left of the canvas still counts as column 0; farther out draws nothing.
    pointer.Move(1, 0, -Zoom / 2.0, At(12));
    EXPECT_EQ(Color(0, 12), Red);
    pointer.Move(1, 0, -Zoom * 2.5, At(13));
    // 2.5 cells left of the canvas reads as column -1 in one-based counting, with row 13 shown as
    // 14.
    EXPECT_EQ(canvas.Panels[3], "-1 x 14");
    Release(0, 0);
}

TEST_F(PointerFixture, PickColorTakesEachCellsColourAndAlphaThenReturnsToThePencil)
{
    Use(Tool::PickColor);
    Color(1, 1) = RGB(9, 9, 9);
    Color(2, 1) = RGB(7, 7, 7);
    Transparency(2, 1) = 255;
    Press(1, 1);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(9, 9, 9));
    Move(2, 1);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(7, 7, 7));
    // Alpha is 255 minus the cell's transparency, so transparency 255 gives 0.
    EXPECT_EQ(state.Drawing.Alpha, 0) << "a fully transparent cell gives alpha 0";
    Release(2, 1);
    // Releasing a pick hands the tool back to the pencil, and the tool bar shows it.
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int16_t>(Tool::Pencil));
    EXPECT_EQ(canvas.Tools, std::vector<Tool>{Tool::Pencil});
    EXPECT_EQ(Count(RGB(9, 9, 9)), 1) << "picking changes no cell";

    Use(Tool::PickColor);
    Drag(3, 3, 3, 3, 2);
    EXPECT_EQ(state.Drawing.BackColor, White) << "the right button picks the back colour";
}

TEST_F(PointerFixture, AHotspotClickSetsTheHotspotAndDrawsNothing)
{
    Use(Tool::Pencil);
    canvas.Hotspot = true;
    Press(3, 5);
    Move(6, 6);
    Release(6, 6);
    // The hotspot takes the press cell, and the later move and release are ignored.
    EXPECT_EQ(state.Document.DocProps.HotspotX, 3);
    EXPECT_EQ(state.Document.DocProps.HotspotY, 5);
    EXPECT_FALSE(canvas.Hotspot) << "one click ends hotspot mode";
    EXPECT_FALSE(state.Document.Saved);
    // Setting the hotspot marks the document unsaved yet takes no snapshot.
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_EQ(Count(Red), 0);
}

TEST_F(PointerFixture, TheAlphaReachesOnlyThirtyTwoBitImages)
{
    Use(Tool::Pencil);
    state.Drawing.Alpha = 128;
    Drag(1, 1, 1, 1);
    // At 32 bits the transparency written is 255 - Alpha: 255 - 128 = 127.
    EXPECT_EQ(Transparency(1, 1), 127);

    Image(16, 16, 24, White);
    Drag(1, 1, 1, 1);
    EXPECT_EQ(Color(1, 1), Red);
    // A 24-bit image gets the colour, but its transparency stays 0.
    EXPECT_EQ(Transparency(1, 1), 0);

    Use(Tool::Rectangle);
    state.Drawing.Alpha = 0;
    Drag(3, 3, 4, 4);
    EXPECT_EQ(Transparency(3, 3), 0);
    Image(16, 16, 32, White);
    Drag(3, 3, 4, 4);
    // Alpha 0 gives transparency 255 once the image is 32-bit again.
    EXPECT_EQ(Transparency(3, 3), 255);
}

TEST_F(PointerFixture, AShapeIsPreviewedWhileDraggedAndDrawnAtTheRelease)
{
    Use(Tool::Line);
    Press(1, 1);
    EXPECT_TRUE(pointer.ShapePreview());
    Move(14, 1);
    EXPECT_EQ(Count(Red), 0) << "the image is unchanged during the drag";
    // During the drag the line is drawn into the selection buffer as a preview, not into the
    // image.
    EXPECT_EQ(state.Sel.SelPixels.at(14, 1, 0), Red);
    EXPECT_GE(canvas.CanvasPaints, 2);
    Move(1, 20); // across the edge: only the inside is drawn
    Release(1, 20);
    EXPECT_FALSE(pointer.ShapePreview());
    EXPECT_FALSE(state.Sel.Selected);
    // The line from (1, 1) towards (1, 20) keeps only rows 1 to 15 inside the image, which is 15
    // cells.
    EXPECT_EQ(Count(Red), 15);
    EXPECT_EQ(Color(1, 15), Red);
    EXPECT_EQ(Color(14, 1), White) << "the earlier preview is not drawn";

    Undo(state, view);
    // The snapshot taken at the press undoes the whole shape.
    EXPECT_EQ(Count(Red), 0) << "one snapshot at the press covers the shape";
}

TEST_F(PointerFixture, TheSelectToolLiftsTheDraggedRectangle)
{
    Use(Tool::Select);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            Color(x, y) = RGB(x, y, 0);
    state.Drawing.BackColor = White;
    Press(2, 2);
    Move(5, 4);
    EXPECT_TRUE(canvas.BandVisible);
    // While dragging, only the band is shown, and lifting waits for the release.
    EXPECT_FALSE(state.Sel.Selected) << "the band is not a selection yet";
    Release(5, 4);
    const Selection& sel = state.Sel;
    ASSERT_TRUE(sel.Selected);
    EXPECT_EQ(canvas.Bands.back().Left, 2);
    EXPECT_EQ(canvas.Bands.back().MaxX, 3);
    EXPECT_EQ(sel.SelLeft, 2);
    EXPECT_EQ(sel.SelTop, 2);
    EXPECT_EQ(sel.SelMaxX, 3);
    // Dragging from cell 2 to 5 across and 2 to 4 down spans 4 x 3 cells, so the maximums are 3
    // and 2. Buffer cell (3, 2) holds image cell (5, 4).
    EXPECT_EQ(sel.SelMaxY, 2);
    EXPECT_EQ(sel.SelPixels.at(3, 2, 0), RGB(5, 4, 0));
    // The 4 x 3 hole, 12 cells, is filled with the back colour.
    EXPECT_EQ(Count(White), 12) << "the hole takes the back colour";
    EXPECT_GE(view.SelectionDraws, 1);
    EXPECT_EQ(state.Undo.Undo.Level(), 0);

    // A press commits it; the drag that follows makes a new band.
    Press(10, 10);
    EXPECT_FALSE(state.Sel.Selected);
    // The press commits the float, taking one more snapshot, and starts a fresh band.
    EXPECT_EQ(state.Undo.Undo.Level(), 1) << "the commit's snapshot only";
    Move(7, 8);
    Release(7, 8);
    EXPECT_TRUE(state.Sel.Selected);
    // A drag from (10, 10) back to (7, 8) is ordered, giving left 7 and four columns, 7 to 10.
    EXPECT_EQ(state.Sel.SelLeft, 7);
    EXPECT_EQ(state.Sel.SelMaxX, 3);
}

TEST_F(PointerFixture, SelectionRectanglesAreClampedSquaredOrNothing)
{
    Use(Tool::Select);
    struct Case {
        int x1, y1, x2, y2, shift;
        bool lifted;
        int left, top, maxX, maxY;
    };
    // A drag that stays in one row or column lifts nothing, and a reversed drag is ordered. The
    // band is clamped to the 16 x 16 image, so 10 to 40 keeps columns 10 to 15. Shift squares
    // offset (7, 2) to an 8 x 8 band.
    const Case cases[] = {
        {5, 4, 2, 2, 0, true, 2, 2, 3, 2},     {2, 2, 2, 7, 0, false, 0, 0, 0, 0},
        {2, 2, 7, 2, 0, false, 0, 0, 0, 0},    {2, 2, 2, 2, 0, false, 0, 0, 0, 0},
        {3, 0, 10, 3, 0, true, 3, 0, 7, 3},    {10, 10, 40, 30, 0, true, 10, 10, 5, 5},
        {2, 2, 9, 4, 1, true, 2, 2, 7, 7},     {4, 4, -3, -9, 0, true, 0, 0, 4, 4},
    };
    for (const Case& c : cases) {
        // SetUp restores the white image, so each case starts alike.
        SetUp();
        Drag(c.x1, c.y1, c.x2, c.y2, 1, c.shift);
        const Selection& sel = state.Sel;
        ASSERT_EQ(sel.Selected, c.lifted) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        EXPECT_EQ(state.Undo.Undo.Level(), 0) << "the press took its snapshot either way";
        if (!c.lifted) {
            EXPECT_FALSE(canvas.BandVisible);
            EXPECT_EQ(Count(White), 256);
            continue;
        }
        EXPECT_EQ(sel.SelLeft, c.left);
        EXPECT_EQ(sel.SelTop, c.top);
        EXPECT_EQ(sel.SelMaxX, c.maxX);
        EXPECT_EQ(sel.SelMaxY, c.maxY);
        // Dropping the flag keeps the next case's press from committing this lift.
        state.Sel.Selected = false;
    }
}

TEST_F(PointerFixture, ATransparentBackColourLeavesATransparentHole)
{
    Use(Tool::Select);
    state.Drawing.BackColor = TransparentColor;
    Color(3, 3) = Red;
    Transparency(3, 3) = 40;
    Drag(2, 2, 4, 4);
    // A transparent back colour leaves the hole transparent at transparency 0, while the lifted
    // cell keeps its colour and transparency 40.
    EXPECT_EQ(Color(3, 3), TransparentColor);
    EXPECT_EQ(Transparency(3, 3), 0);
    EXPECT_EQ(state.Sel.SelPixels.at(1, 1, 0), Red);
    EXPECT_EQ(state.Sel.SelPixels.at(1, 1, 1), 40);
}

TEST_F(PointerFixture, CellsFarOffTheCanvasAreIgnored)
{
    Use(Tool::Gradient);
    Press(2, 2);
    Move(12, 12);
    pointer.Move(1, 0, 300.0 * Zoom, 400.0 * Zoom);
    // Moves far beyond the canvas are ignored, so the end stays at the last cell reached, 12.
    pointer.Move(1, 0, -300.0 * Zoom, 4.0);
    EXPECT_EQ(pointer.EndX(), 12);
    pointer.Release(1, 0, 5000.0 * Zoom, -7000.0 * Zoom);
    EXPECT_EQ(pointer.EndX(), 12) << "the release ends at the last cell reached";
    // The buffer spans cells 2 to 12, from the press to that last cell, so its maximums are 10.
    EXPECT_EQ(state.Sel.SelMaxX, 10);
    EXPECT_EQ(state.Sel.SelMaxY, 10);
}
