/*
 * Tests the colour panel procedures: DoColor applying a picked colour to a button, the preview
 * square it paints, and taking a colour from the dialog. It also covers swapping the fore and back
 * colours and the popup's colour. Every procedure works on the same three objects: the document,
 * the drawing state and the panel state. The fixture gives them one 16 × 16 32-bit image and
 * otherwise default values.
 */
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/do_color.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;

namespace {
// Turns an int32 colour into a QRgb through its channels, so it can be compared with a QImage
// pixel.
QRgb Q(int32_t color) { return qRgb(GetRed(color), GetGreen(color), GetBlue(color)); }

struct DoColorFixture : ::testing::Test {
    IconDocument document;
    DrawingState drawing;
    ColourPanelState panel;
    // The arguments are the largest coordinates, so the image is 16 × 16 cells.
    void SetUp() override { document.AddImage(15, 15, 32, 0); }
};
} // namespace

TEST(ColourPreview, OrdinaryColourShowsItsAlphaAboveTheDiagonal)
{
    const int32_t orange = RGB(255, 128, 0);
    const QImage seeThrough = PaintColourPreview(orange, 0);
    ASSERT_EQ(seeThrough.size(), QSize(29, 29));
    // The checkerboard's squares are 8 pixels wide: (0, 0) and (8, 8) fall in grid colour 1
    // squares, (8, 0) in a grid colour 2 square.
    EXPECT_EQ(seeThrough.pixel(0, 0), Q(DrawingState::GridColor1));
    EXPECT_EQ(seeThrough.pixel(8, 0), Q(DrawingState::GridColor2));
    EXPECT_EQ(seeThrough.pixel(8, 8), Q(DrawingState::GridColor1));
    // Pixels with x + y ≤ 29 show the colour at its alpha over the checkerboard. With alpha 0 that
    // is the bare checkerboard, and (15, 14) sums to 29.
    EXPECT_EQ(seeThrough.pixel(15, 14), Q(DrawingState::GridColor1)) << "x + y = 29 is still the checkerboard";
    EXPECT_EQ(seeThrough.pixel(16, 13), Q(DrawingState::GridColor2));
    EXPECT_EQ(seeThrough.pixel(15, 15), Q(orange)) << "below the diagonal the opaque colour";
    EXPECT_EQ(seeThrough.pixel(28, 28), Q(orange));
    // (0, 28) lies in square column 0, row 3, which is a grid colour 2 square.
    EXPECT_EQ(seeThrough.pixel(0, 28), Q(DrawingState::GridColor2)) << "the last row is painted too";

    const QImage opaque = PaintColourPreview(orange, 255);
    for (const QPoint p : {QPoint(0, 0), QPoint(8, 0), QPoint(28, 28)})
        EXPECT_EQ(opaque.pixel(p), Q(orange));
    // At alpha 128 the upper part is grid colour 1 blended with the colour by 128.
    EXPECT_EQ(PaintColourPreview(orange, 128).pixel(0, 0), Q(BlendColors(DrawingState::GridColor1, orange, 128)));
}

TEST_F(DoColorFixture, TransparentAndInverseShowTheirCheckerboardsAndOpaqueSliders)
{
    struct Case {
        int32_t color;
        int16_t button;
        QRgb topLeft, nextSquare;
        int sliders;
    };
    // Transparent goes to the fore button and inverse to the back button. Each has its own
    // checkerboard colours and slider value, 255 for transparent and 0 for inverse.
    const Case cases[] = {
        {TransparentColor, 1, qRgb(255, 255, 255), qRgb(201, 201, 201), 255},
        {InverseColor, 2, qRgb(228, 228, 228), qRgb(54, 54, 54), 0},
    };
    for (const Case& c : cases) {
        // The alpha of 17 is not used for a special colour: the drawing alpha ends at 255.
        const DoColorResult result = DoColor(panel, drawing, document, c.color, 17, c.button);
        ASSERT_TRUE(result.Applied);
        const ColourSwatch& swatch = c.button == 1 ? panel.Fore : panel.Back;
        EXPECT_EQ((c.button == 1 ? drawing.ForeColor : drawing.BackColor), c.color) << "the caller's colour is kept";
        EXPECT_EQ(swatch.Tag, c.color);
        EXPECT_EQ(swatch.Picture.pixel(0, 0), c.topLeft);
        EXPECT_EQ(swatch.Picture.pixel(8, 0), c.nextSquare);
        EXPECT_EQ(swatch.Picture.pixel(28, 28), c.topLeft) << "the whole square is checkered";
        EXPECT_EQ(panel.Red, c.sliders);
        EXPECT_EQ(panel.Green, c.sliders);
        EXPECT_EQ(panel.Blue, c.sliders);
        EXPECT_EQ(drawing.Alpha, 255);
        // Only button 2 reports a changed back colour.
        EXPECT_EQ(result.BackChanged, c.button == 2);
    }
    EXPECT_EQ(DoColor(panel, drawing, document, TransparentColor, 0, 1).Status, "Transparent");
    EXPECT_EQ(DoColor(panel, drawing, document, InverseColor, 0, 1).Status, "Inverted");
}

TEST_F(DoColorFixture, OrdinaryColourSetsItsButtonsColourSlidersAndAlpha)
{
    const int32_t orange = RGB(255, 128, 0);
    // Button 2 sets only the back colour; the fore colour keeps its default black.
    const DoColorResult result = DoColor(panel, drawing, document, orange, 90, 2);
    EXPECT_EQ(result.Status, "R 255, G 128, B 0");
    EXPECT_EQ(drawing.BackColor, orange);
    EXPECT_EQ(drawing.ForeColor, RGB(0, 0, 0));
    EXPECT_EQ(panel.Back.Tag, orange);
    EXPECT_EQ(panel.Fore.Tag, 0) << "the fore swatch keeps its record";
    EXPECT_EQ(panel.Back.Picture, PaintColourPreview(orange, 90));
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{255, 128, 0}));
    EXPECT_EQ(drawing.Alpha, 90);
}

TEST_F(DoColorFixture, OtherButtonsOnlyPaintThePreviewAndSetTheSliders)
{
    const int32_t teal = RGB(0, 128, 128);
    // Button 0 is not applied, so the sliders keep their zero start and the alpha its default 255.
    EXPECT_FALSE(DoColor(panel, drawing, document, teal, 40, 0).Applied);
    EXPECT_EQ(panel.Red + panel.Green + panel.Blue, 0) << "button 0 does nothing";
    EXPECT_EQ(drawing.Alpha, 255);

    // Button 3 changes neither drawing colour and paints no swatch but the preview, yet it still
    // moves the sliders and the alpha.
    const DoColorResult both = DoColor(panel, drawing, document, teal, 40, 3);
    EXPECT_TRUE(both.Applied);
    EXPECT_FALSE(both.BackChanged);
    EXPECT_EQ(drawing.ForeColor, RGB(0, 0, 0));
    EXPECT_EQ(drawing.BackColor, RGB(255, 255, 255));
    EXPECT_TRUE(panel.Fore.Picture.isNull());
    EXPECT_EQ(panel.Preview.Tag, teal);
    EXPECT_EQ(panel.Preview.Picture, PaintColourPreview(teal, 40));
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{0, 128, 128}));
    EXPECT_EQ(drawing.Alpha, 40);
}

TEST_F(DoColorFixture, ADialogColourIsWhatTheSlidersMixFromNext)
{
    // A fore colour picked with DoColor leaves a painted preview, which must survive the dialog
    // below.
    DoColor(panel, drawing, document, RGB(10, 20, 30), 90, 1);
    const QImage darkPicture = panel.Fore.Picture;
    drawing.DialogColor = RGB(0, 255, 255);
    // A dialog colour replaces the fore swatch's picture with a plain fill and moves the sliders
    // to its channels.
    ASSERT_TRUE(TakeDialogColour(panel, drawing, 1));
    EXPECT_EQ(drawing.ForeColor, RGB(0, 255, 255));
    EXPECT_TRUE(panel.Fore.Picture.isNull()) << "shown as the swatch's fill";
    EXPECT_EQ(panel.Fore.Fill, RGB(0, 255, 255));
    EXPECT_EQ(panel.Fore.Tag, RGB(0, 255, 255));
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{0, 255, 255}));
    EXPECT_EQ(drawing.Alpha, 90) << "the alpha slider keeps its value";
    // SliderColour mixes from the current sliders: moving alpha keeps the dialog colour, moving
    // red replaces only red.
    EXPECT_EQ(SliderColour(panel, ColourChannel::Alpha, 40), RGB(0, 255, 255)) << "not the colour before the dialog";
    EXPECT_EQ(SliderColour(panel, ColourChannel::Red, 99), RGB(99, 255, 255));
    EXPECT_EQ(panel.Preview.Picture, darkPicture) << "the hidden preview is DoColor's alone";

    drawing.DialogColor = RGB(0, 128, 0);
    // A dialog back colour changes the back swatch and leaves the sliders on the fore colour.
    ASSERT_TRUE(TakeDialogColour(panel, drawing, 2));
    EXPECT_EQ(drawing.BackColor, RGB(0, 128, 0));
    EXPECT_EQ(panel.Back.Tag, RGB(0, 128, 0));
    EXPECT_EQ(panel.Back.Fill, RGB(0, 128, 0));
    EXPECT_EQ(panel.Fore.Tag, RGB(0, 255, 255));
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{0, 255, 255}))
        << "a back colour leaves the sliders";

    DoColor(panel, drawing, document, RGB(1, 2, 3), 255, 2);
    // A dialog colour equal to InverseColor counts as cancelled for either button: false is
    // returned and nothing changes.
    drawing.DialogColor = InverseColor;
    EXPECT_FALSE(TakeDialogColour(panel, drawing, 2)) << "cancelled";
    EXPECT_FALSE(TakeDialogColour(panel, drawing, 1)) << "cancelled";
    EXPECT_EQ(drawing.BackColor, RGB(1, 2, 3));
    EXPECT_EQ(panel.Back.Tag, RGB(1, 2, 3));
    EXPECT_EQ(drawing.ForeColor, RGB(0, 255, 255));
    // The sliders still hold what DoColor gave them on button 2, since DoColor moves them for
    // every button.
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{1, 2, 3}));
}

TEST_F(DoColorFixture, SwapShowsEachColourOnItsNewSwatchWithItsRecord)
{
    DoColor(panel, drawing, document, RGB(255, 0, 0), 255, 1);
    drawing.DialogColor = RGB(0, 0, 255);
    // Red is now a painted fore picture and blue a plain back fill, so the swap moves swatches of
    // both kinds.
    TakeDialogColour(panel, drawing, 2);
    const QImage redPicture = panel.Fore.Picture;

    // The colours, records and swatch forms trade places, and the sliders follow the new fore
    // colour.
    SwapColours(panel, drawing);
    EXPECT_EQ(drawing.ForeColor, RGB(0, 0, 255));
    EXPECT_EQ(drawing.BackColor, RGB(255, 0, 0));
    EXPECT_TRUE(panel.Fore.Picture.isNull());
    EXPECT_EQ(panel.Fore.Fill, RGB(0, 0, 255)) << "the fore swatch shows blue, the colour it now holds";
    EXPECT_EQ(panel.Back.Picture, redPicture);
    EXPECT_EQ(panel.Fore.Tag, RGB(0, 0, 255)) << "each record goes with its colour";
    EXPECT_EQ(panel.Back.Tag, RGB(255, 0, 0));
    EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), (std::array{0, 0, 255})) << "the sliders show the fore colour";
}

TEST_F(DoColorFixture, PopupCopiesTheNamedSwatchsColour)
{
    drawing.ForeColor = RGB(1, 2, 3);
    drawing.BackColor = TransparentColor;
    // Box 0 gives 0, box 1 the fore colour and box 2 the back colour; a special colour is returned
    // unchanged.
    EXPECT_EQ(PopupColour(panel, drawing), 0) << "no swatch pressed yet";
    panel.PopupColorBox = 1;
    EXPECT_EQ(PopupColour(panel, drawing), RGB(1, 2, 3));
    panel.PopupColorBox = 2;
    EXPECT_EQ(PopupColour(panel, drawing), TransparentColor);
}
