/*
 * Checks the free painters that draw the colour picker's picture. These cover the 256 x 256 field
 * from x and y 10 to 265, the slider bar in columns 277 to 291 with its sunken frame, and the
 * field and slider markers. The markers are drawn by inverting pixels, so drawing one twice
 * removes it. Each test paints into a box pre-filled with a grey face colour and checks chosen
 * pixels.
 */
#include <gtest/gtest.h>

#include "glimworth/dialogs/colour_picker_painters.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

namespace {
// A fresh fixture per test: the default geometry and a box the size the painters expect.
struct PainterFixture : ::testing::Test {
    PickerGeometry geometry;
    QImage box{PickerGeometry::BoxWidth, PickerGeometry::BoxHeight, QImage::Format_RGB32};
    // Pixels left at 240 grey show where nothing was painted.
    void SetUp() override { box.fill(qRgb(240, 240, 240)); }
    QRgb At(int x, int y) const { return box.pixel(x, y); }
    // Checks the columns from left to right inclusive; the ASSERT stops at the first wrong pixel.
    void ExpectRow(int y, QRgb color, int left, int right)
    {
        for (int x = left; x <= right; ++x)
            ASSERT_EQ(At(x, y), color) << "x " << x << ", y " << y;
    }
};
} // namespace

// The top row fades from white at x 10 to the colour at x 265, and each column darkens to black at
// y 265. Halfway across, white and red mix to 255, 128, 128, and halfway down that halves to 128,
// 64, 64.
TEST_F(PainterFixture, HueFieldRunsFromWhiteToTheColourAndDownToBlack)
{
    DrawHueField(box, geometry, 255, 0, 0);
    EXPECT_EQ(At(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(At(265, 10), qRgb(255, 0, 0));
    EXPECT_EQ(At(137, 10), qRgb(255, 128, 128));
    EXPECT_EQ(At(137, 137), qRgb(128, 64, 64));
    ExpectRow(265, qRgb(0, 0, 0), 10, 265);

    DrawHueField(box, geometry, 0, 128, 255);
    // For 0, 128, 255 the middle pixel is half of the top row's 128, 192, 255.
    EXPECT_EQ(At(137, 137), qRgb(64, 96, 128));
}

TEST_F(PainterFixture, HueFieldHoldsItsChannelsTo0To255)
{
    QImage red = box;
    DrawHueField(red, geometry, 255, 0, 0);
    // Out-of-range channels are clamped, so 300, -5, 0 paints exactly the red field.
    DrawHueField(box, geometry, 300, -5, 0);
    EXPECT_EQ(box, red);
}

TEST_F(PainterFixture, LumAndSatFieldsShareTheHueCircle)
{
    DrawLumField(box, geometry);
    // The top row of both fields runs round the hue circle, with red at both ends and cyan near
    // the middle.
    const std::pair<QPoint, QRgb> top[] = {
        {{265, 10}, qRgb(255, 0, 0)},   {{10, 10}, qRgb(255, 0, 0)},    {{223, 10}, qRgb(255, 0, 252)},
        {{222, 10}, qRgb(249, 0, 255)}, {{137, 10}, qRgb(0, 252, 255)}, {{136, 10}, qRgb(0, 255, 249)},
    };
    for (const auto& [point, color] : top)
        EXPECT_EQ(At(point.x(), point.y()), color) << point.x();
    // The lum field's bottom row is white, while the sat field's bottom row is black.
    ExpectRow(265, qRgb(255, 255, 255), 10, 265);

    DrawSatField(box, geometry);
    for (const auto& [point, color] : top)
        EXPECT_EQ(At(point.x(), point.y()), color) << point.x();
    ExpectRow(265, qRgb(0, 0, 0), 10, 265);
    EXPECT_EQ(At(180, 100), qRgb(0, 0, 165)) << "a ramp below 0 is stored as 0";
}

TEST_F(PainterFixture, SlidersFadeToBlackOrWhite)
{
    // The lum slider fades the given colour to black from top to bottom and has halved it by row
    // 138. The sat slider fades the colour to white, so 200 reaches 228 by row 138.
    DrawLumSlider(box, geometry, 200, 100, 50);
    const std::pair<int, QRgb> lum[] = {{10, qRgb(200, 100, 50)}, {11, qRgb(199, 100, 50)},
                                        {138, qRgb(100, 50, 25)}, {265, qRgb(0, 0, 0)}};
    for (const auto& [y, color] : lum)
        ExpectRow(y, color, 277, 291);
    // Column 276 is the dark edge of the frame.
    EXPECT_EQ(At(276, 100), qRgb(105, 105, 105)) << "the lum slider redraws its frame";

    DrawSatSlider(box, geometry, 200, 100, 50);
    const std::pair<int, QRgb> sat[] = {{10, qRgb(200, 100, 50)}, {11, qRgb(200, 101, 51)},
                                        {138, qRgb(228, 178, 153)}, {265, qRgb(255, 255, 255)}};
    for (const auto& [y, color] : sat)
        ExpectRow(y, color, 277, 291);
    EXPECT_EQ(At(292, 100), qRgb(227, 227, 227)) << "column 292 is the frame's, never the bar's";
}

// The hues run upward: red at the bottom row 265, then yellow, green, cyan, blue and magenta, and
// red again at the top row 10.
TEST_F(PainterFixture, HueSliderRunsThroughTheHuesFromTheBottomUp)
{
    DrawHueSlider(box, geometry);
    const std::pair<int, QRgb> rows[] = {
        {10, qRgb(255, 0, 0)},   {52, qRgb(255, 0, 252)}, {95, qRgb(0, 0, 255)},  {137, qRgb(0, 252, 255)},
        {180, qRgb(0, 255, 0)},  {222, qRgb(252, 255, 0)}, {265, qRgb(255, 0, 0)},
    };
    for (const auto& [y, color] : rows)
        ExpectRow(y, color, 277, 291);
    // The sunken frame around it, clear of the bar.
    EXPECT_EQ(At(276, 9), qRgb(105, 105, 105));
    EXPECT_EQ(At(280, 9), qRgb(105, 105, 105));
    // The frame is dark 105 grey on the top and left and light 227 grey on the right and below.
    // Row 266, between the bar and the frame, is not painted.
    EXPECT_EQ(At(292, 50), qRgb(227, 227, 227));
    EXPECT_EQ(At(280, 267), qRgb(227, 227, 227));
    EXPECT_EQ(At(280, 266), qRgb(240, 240, 240));
}

TEST_F(PainterFixture, MarkersToggleByInvertingPixels)
{
    DrawHueField(box, geometry, 0, 200, 90);
    DrawHueSlider(box, geometry);
    const QImage before = box;

    // Inverting the 240 face gives 15. The ticks sit either side of the bar at columns 273 and
    // 295, and the bar itself is left unchanged.
    DrawSliderMarker(box, geometry, 100);
    EXPECT_NE(box, before);
    EXPECT_EQ(At(295, 100), qRgb(15, 15, 15)) << "the right tick inverts the background";
    EXPECT_EQ(At(273, 100), qRgb(15, 15, 15)) << "and so does the left one";
    EXPECT_EQ(At(280, 100), before.pixel(280, 100)) << "the bar is left alone";
    DrawSliderMarker(box, geometry, 100);
    EXPECT_EQ(box, before) << "the second toggle removes it";

    geometry.FieldMarkerX = 100;
    geometry.FieldMarkerY = 100;
    // The ring is drawn by inverting with alpha forced opaque, hence ~pixel | 0xFF000000. The test
    // checks its centre and two pixels 5 away.
    DrawPicker(box, geometry);
    EXPECT_EQ(At(100, 100), before.pixel(100, 100)) << "the ring leaves its centre";
    EXPECT_EQ(At(105, 100), ~before.pixel(105, 100) | 0xFF000000);
    EXPECT_EQ(At(100, 95), ~before.pixel(100, 95) | 0xFF000000);
    DrawPicker(box, geometry);
    EXPECT_EQ(box, before);
}

TEST_F(PainterFixture, FieldPaintersLeaveOneMarkerWhereOneWas)
{
    geometry.FieldMarkerX = 12; // the ring reaches beyond the field's edge
    geometry.FieldMarkerY = 100;
    // The order is: draw the marker, repaint the field, copy the box, then toggle the marker. If
    // the repaint did not redraw the marker, the last toggle would add a marker instead of
    // removing it.
    DrawPicker(box, geometry);
    DrawSatField(box, geometry);
    QImage withMarker = box;
    DrawPicker(box, geometry);
    EXPECT_EQ(At(7, 100), qRgb(240, 240, 240)) << "outside the field the background returns";
    EXPECT_NE(withMarker.pixel(7, 100), box.pixel(7, 100));
    // Inside the field the copy is the inverse of the bare field, so exactly one marker was there.
    EXPECT_EQ(withMarker.pixel(17, 100), ~box.pixel(17, 100) | 0xFF000000);

    // The lum and hue field painters have to behave the same way; 15 at column 7 is the inverted
    // face.
    for (auto paint : {+[](QImage& b, const PickerGeometry& g) { DrawLumField(b, g); },
                       +[](QImage& b, const PickerGeometry& g) { DrawHueField(b, g, 1, 2, 3); }}) {
        DrawPicker(box, geometry);
        paint(box, geometry);
        withMarker = box;
        DrawPicker(box, geometry);
        EXPECT_EQ(At(7, 100), qRgb(240, 240, 240));
        EXPECT_EQ(withMarker.pixel(7, 100), qRgb(15, 15, 15));
    }
}

// The lowest byte is red, the next one green and the third one blue.
TEST(PickerChannels, SplitRGBTakesTheThreeLowBytes)
{
    const SplitChannels c = SplitRGB(1193046);
    EXPECT_EQ(c.Red, 86);
    EXPECT_EQ(c.Green, 52);
    EXPECT_EQ(c.Blue, 18);
    const SplitChannels white = SplitRGB(RGB(255, 255, 255));
    EXPECT_EQ(white.Red + white.Green + white.Blue, 765);
}
