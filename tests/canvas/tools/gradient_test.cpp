/*
 * Exercises DrawGradient through a fixture that stores the style in the editor state before each
 * call. With commit false the result lands only in the selection's preview buffer, which Cell
 * reads, and the image is left alone. With commit true the gradient is written into the image,
 * which Color and Transparency read. The tests pin down the blend step, each style's start colour,
 * the transparency ramp toward TransparentColor and the colour reduction below 32 bits.
 */
#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/tools/gradient.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/vb_rounding.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct GradientFixture : CanvasFixture {
    void Draw(int x1, int y1, int x2, int y2, int32_t color1, int32_t color2, int32_t transparency, bool commit,
              GradientStyle style = GradientStyle::Up)
    {
        // DrawGradient takes the style from the state, not from its arguments, so it has to be
        // stored first.
        state.Drawing.Gradient = style;
        DrawGradient(state, view, x1, y1, x2, y2, color1, color2, transparency, commit);
    }
    // As the tests read it, plane 0 holds the colour and plane 1 the transparency.
    int32_t Cell(int x, int y, int plane = 0) const { return state.Sel.SelPixels.at(x, y, plane); }
};
} // namespace

TEST_F(GradientFixture, ASideBlendStopsOneStepShortOfTheEndColour)
{
    Image(16, 16, 32, White);
    Draw(0, 0, 10, 4, Red, Blue, 0, false, GradientStyle::Side);
    const Selection& sel = state.Sel;
    EXPECT_EQ(sel.SelLeft, 0);
    EXPECT_EQ(sel.SelMaxX, 10);
    EXPECT_EQ(sel.SelMaxY, 4);
    for (int x = 0; x <= 10; ++x)
        for (int y = 0; y <= 4; ++y)
            EXPECT_EQ(Cell(x, y), BlendColors(Red, Blue, RoundHalfEvenToInt(255.0 / 11 * x))) << x << ", " << y;
    // Eleven columns step by 255 / 11, so at x = 10 the weight is 231.8, which rounds to 232: the
    // last column never reaches the pure end colour.
    EXPECT_EQ(Cell(10, 0), BlendColors(Red, Blue, 232));
    EXPECT_EQ(Count(Red), 0) << "a preview leaves the image";

    // Committed at (3, 2), the same 11 x 5 ramp moves with the rectangle, and (14, 6) lies past
    // its right edge.
    Draw(3, 2, 13, 6, Red, Blue, 0, true, GradientStyle::Side);
    EXPECT_EQ(Color(3, 2), Red);
    EXPECT_EQ(Color(13, 6), BlendColors(Red, Blue, 232));
    EXPECT_EQ(Color(14, 6), White);
    EXPECT_EQ(state.Sel.SelLeft, 3);
    EXPECT_EQ(state.Sel.SelTop, 2);
}

TEST_F(GradientFixture, EveryStyleStartsInTheFirstColour)
{
    for (GradientStyle style : {GradientStyle::Up, GradientStyle::Side, GradientStyle::Diagonal}) {
        Image(16, 16, 32, White);
        Draw(2, 2, 12, 12, Red, Blue, 0, true, style);
        EXPECT_EQ(Color(2, 2), Red) << static_cast<int>(style);
        EXPECT_NE(Color(12, 12), Red) << static_cast<int>(style);
    }
    Image(16, 16, 32, White);
    Draw(0, 0, 12, 12, Red, Blue, 0, true, GradientStyle::Center);
    EXPECT_GT(GetRed(Color(6, 6)), 200) << "the first colour in the middle";
    EXPECT_LT(GetRed(Color(0, 0)), 30) << "the second colour in the corners";

    Image(16, 16, 32, White);
    // A press and release on one cell makes a zero-size gradient that still paints that cell.
    Draw(4, 5, 4, 5, Red, Blue, 0, true);
    EXPECT_EQ(Color(4, 5), Red) << "a click paints its cell in the first colour";
    EXPECT_EQ(Count(Red), 1);
}

TEST_F(GradientFixture, ATransparentEndMakesATransparencyRampHeldTo255)
{
    Image(16, 16, 32, White);
    Draw(0, 0, 3, 10, Red, TransparentColor, 50, true);
    for (int y = 0; y <= 10; ++y)
        EXPECT_EQ(Color(1, y), Red) << y;
    EXPECT_EQ(Transparency(1, 0), 50);
    EXPECT_LT(Transparency(1, 4), Transparency(1, 8));
    // The last of 11 rows adds the 232 step to the given 50, which gives 282 and is held to 255.
    EXPECT_EQ(Transparency(1, 10), 255) << "232 + 50, held to 255";

    Image(16, 16, 32, White);
    Draw(0, 0, 3, 3, TransparentColor, TransparentColor, 0, true);
    EXPECT_EQ(Count(TransparentColor), 16);

    Image(16, 16, 32, White);
    Draw(0, 0, 0, 3, InverseColor, White, 0, true);
    EXPECT_EQ(Color(0, 0), RGB(0, 0, 0)) << "inverse counts as black";
}

TEST_F(GradientFixture, BelowThirtyTwoBitsThePreviewIsAlreadyReduced)
{
    Image(16, 16, 4, White);
    // On a 4-bit image the preview already holds the reduced colour, so the near-red start reads
    // as Red and its transparency plane stays 0.
    Draw(0, 0, 15, 15, RGB(250, 5, 5), RGB(5, 5, 250), 0, false);
    EXPECT_EQ(Cell(0, 0), Red) << "the 16 colours";
    EXPECT_EQ(Cell(0, 0, 1), 0);
}
