/*
 * Tests DrawLine, DrawRectangle and DrawEllipse, which take the whole editor state: with commit
 * false they draw into the selection's preview buffer, and with commit true into the image.
 * Prepare builds the image and a preview buffer as large as it. Preview renders that buffer as
 * text, with '#' for every cell that is not EmptyColor, so a whole preview can be compared as one
 * string.
 */
#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/tools/shapes.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct ShapeFixture : CanvasFixture {
    // The image, and the preview buffer over it as the press prepares it.
    void Prepare(int side, int16_t depth, int32_t transparency = 0)
    {
        Image(side, side, depth, White, transparency);
        // ResizeBuffer takes the highest indices, so side - 1 gives a buffer of side x side cells.
        // After ResizeBuffer(3, 3), the last test reads MaxX back as 3.
        state.Sel.ResizeBuffer(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1));
        SetSelectionNothing(state.Sel);
    }
    // The preview's cells as text: '#' for cells of the shape.
    std::string Preview()
    {
        std::string text;
        const PixelBuffer& cells = state.Sel.SelPixels;
        // MaxX and MaxY are inclusive, hence the <= bounds.
        for (int y = 0; y <= cells.MaxY(); ++y) {
            for (int x = 0; x <= cells.MaxX(); ++x)
                text += cells.at(x, y, 0) == EmptyColor ? '.' : '#';
            text += '\n';
        }
        return text;
    }
};
} // namespace

TEST_F(ShapeFixture, ALinePreviewFillsTheBufferAndLeavesTheImage)
{
    Prepare(12, 32);
    // Both end cells count, so x = 2 to 10 is 9 cells, and they appear in the preview only.
    DrawLine(state, 2, 2, 10, 2, Red, 40, false);
    EXPECT_EQ(Preview(), "............\n"
                         "............\n"
                         "..#########.\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n"
                         "............\n");
    // Plane 1 of the preview carries the transparency that the release will write.
    EXPECT_EQ(state.Sel.SelPixels.at(2, 2, 1), 40);
    EXPECT_EQ(Count(Red), 0) << "the image waits for the release";

    DrawLine(state, 2, 2, 10, 2, Red, 40, true);
    EXPECT_EQ(Count(Red), 9);
    EXPECT_EQ(Transparency(5, 2), 40);
}

TEST_F(ShapeFixture, BelowThirtyTwoBitsTheShapeKeepsTheCellsTransparency)
{
    Prepare(8, 24, 0);
    Transparency(3, 3) = 0;
    // At 24 bits the requested 255 is ignored: the preview and the image both keep the cell's
    // transparency of 0.
    DrawRectangle(state, 1, 1, 5, 5, Red, 255, false);
    EXPECT_EQ(state.Sel.SelPixels.at(3, 3, 1), 0) << "the preview shows what the release writes";
    DrawRectangle(state, 1, 1, 5, 5, Red, 255, true);
    EXPECT_EQ(Color(3, 3), Red);
    EXPECT_EQ(Transparency(3, 3), 0);
}

TEST_F(ShapeFixture, RectanglesAreFilledOrOutlinedThroughBothCorners)
{
    Prepare(8, 32);
    // The corners arrive in reverse order and still span columns 1 to 5 and rows 1 to 4. Shapes
    // are filled while FillShapes keeps its starting value.
    DrawRectangle(state, 5, 4, 1, 1, Red, 0, false);
    EXPECT_EQ(Preview(), "........\n"
                         ".#####..\n"
                         ".#####..\n"
                         ".#####..\n"
                         ".#####..\n"
                         "........\n"
                         "........\n"
                         "........\n");
    state.Drawing.FillShapes = false;
    DrawRectangle(state, 1, 1, 5, 4, Red, 0, false);
    EXPECT_EQ(Preview(), "........\n"
                         ".#####..\n"
                         ".#...#..\n"
                         ".#...#..\n"
                         ".#####..\n"
                         "........\n"
                         "........\n"
                         "........\n");
}

TEST_F(ShapeFixture, AnEllipseOverASquareIsASymmetricCircle)
{
    Prepare(16, 32);
    DrawEllipse(state, 2, 2, 12, 12, Red, 0, true);
    // Row 7 runs through the centre of the square from 2 to 12.
    int width = 0;
    for (int x = 0; x < 16; ++x)
        width += Color(x, 7) == Red;
    EXPECT_EQ(width, 11) << "diameter 10 between the cell centres, both ends included";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool in = Color(x, y) == Red;
            // Swapping x and y checks the mirror about the diagonal.
            EXPECT_EQ(in, Color(y, x) == Red) << x << ", " << y;
            if (x <= 14 && y <= 14) {
                // 14 - x mirrors about column 7, swapping 2 and 12. The x <= 14 guard keeps the
                // mirrored index from dropping below 0.
                EXPECT_EQ(in, Color(14 - x, y) == Red) << x << ", " << y;
            }
        }
}

TEST_F(ShapeFixture, AnEllipseWithoutWidthOrHeightIsTheLineBetweenItsCells)
{
    Prepare(12, 32);
    // A zero-width ellipse from row 2 to row 9 draws the 8 cells of the line between them.
    DrawEllipse(state, 5, 2, 5, 9, Red, 0, true);
    EXPECT_EQ(Count(Red), 8);
    EXPECT_EQ(Color(0, 0), White) << "never the cell (0, 0)";
    EXPECT_EQ(Color(5, 9), Red);

    Prepare(12, 32);
    // Both corners on one cell give that single cell.
    DrawEllipse(state, 7, 7, 7, 7, Red, 0, true);
    EXPECT_EQ(Count(Red), 1);
    EXPECT_EQ(Color(7, 7), Red);
}

TEST_F(ShapeFixture, ShapesAreCutAtTheImagesEdge)
{
    Prepare(16, 32);
    const PixelSlab before = state.Document.IconPixels[0];
    // From (10, 10) toward x = 256 only the cells up to x = 15 land. The second line lies wholly
    // above and left of the image and draws nothing.
    DrawLine(state, 10, 10, 256, 10, Red, 0, true);
    DrawLine(state, -300, -1, -1, -300, Red, 0, true);
    PixelSlab expected = before;
    for (int x = 10; x < 16; ++x)
        expected.at(x, 10, 0) = Red;
    EXPECT_EQ(state.Document.IconPixels[0], expected);
}

TEST_F(ShapeFixture, WideLinesAndABufferSmallerThanTheImage)
{
    Prepare(16, 32);
    state.Drawing.LineWidth = 4;
    DrawLine(state, 2, 8, 13, 8, Red, 0, true);
    // With LineWidth 4 the horizontal line crosses 4 rows at column 7.
    int thickness = 0;
    for (int y = 0; y < 16; ++y)
        thickness += Color(7, y) == Red;
    EXPECT_EQ(thickness, 4);

    Prepare(16, 32);
    state.Sel.ResizeBuffer(3, 3); // nothing may be written beyond it
    // The diagonal is cut at the 4 x 4 buffer, which keeps its size while its last cell (3, 3) is
    // painted.
    DrawLine(state, 0, 0, 15, 15, Red, 0, false);
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 3);
    EXPECT_EQ(state.Sel.SelPixels.at(3, 3, 0), Red);
}
