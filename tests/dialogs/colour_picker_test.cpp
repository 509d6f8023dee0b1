/*
 * Checks ColourPicker, which turns left-button presses, drags and releases on its picture into a
 * selected colour in three modes. In Hue mode the field maps x to saturation and y to brightness,
 * and the slider sets the hue. In Sat mode the field maps x to hue and y to brightness; in Lum
 * mode y gives the saturation. ChangeTab places the markers from the stored hue, saturation and
 * brightness, and UseTypedColor selects a colour without disturbing what the pointer set.
 */
#include <gtest/gtest.h>

#include "glimworth/dialogs/colour_picker.h"
#include "glimworth/dialogs/colour_picker_painters.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

namespace {
constexpr QRgb Face = qRgb(240, 240, 240);

struct PickerFixture : ::testing::Test {
    // Starts in Hue mode on 10, 128, 255 over the 240 face colour.
    ColourPicker picker{RGB(10, 128, 255), Face};
    bool Press(int x, int y) { return picker.MouseDown(Qt::LeftButton, x, y); }
    bool Drag(int x, int y) { return picker.MouseMove(Qt::LeftButton, x, y); }
    // Reads the picture back as a colour value of the same form as RGB.
    int32_t Pixel(int x, int y) const { return PickerPixel(picker.Picture(), x, y); }
    int32_t Selected() const { return picker.SelectedColor(); }
};
} // namespace

TEST(ColourPickerOpening, SpecialStartColoursOpenAsBlack)
{
    // Transparent and inverse are not real colours, so both open as black.
    for (const int32_t special : {TransparentColor, InverseColor}) {
        const ColourPicker picker(special, Face);
        EXPECT_EQ(picker.StartColor(), 0);
        EXPECT_EQ(picker.SelectedColor(), 0);
    }
}

TEST_F(PickerFixture, OpensInHueModeWithTheStartColourUnderTheFieldMarker)
{
    EXPECT_EQ(picker.Mode(), PickerMode::Hue);
    EXPECT_EQ(Selected(), RGB(10, 128, 255));
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 265);
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 10);
    EXPECT_EQ(picker.Geometry().SliderPos, 265);
    // The field is painted for the start colour itself, so its top right corner, where the marker
    // sits, is that colour. The slider marker at 265 stands for hue 0.
    EXPECT_EQ(Pixel(265, 10), RGB(10, 128, 255));
    EXPECT_EQ(Pixel(282, 265), RGB(255, 0, 0)) << "the hue slider; its marker at the bottom (hue 0)";

    EXPECT_TRUE(Press(100, 100));
    EXPECT_TRUE(Press(265, 10));
    EXPECT_EQ(Selected(), RGB(10, 128, 255)) << "a press at the top right corner selects it again";
}

TEST_F(PickerFixture, HueFieldPressesReadSaturationAndBrightness)
{
    // The bottom left corner is saturation 0 and brightness 0, and the top right corner is 100 and
    // 100.
    Press(10, 265);
    EXPECT_EQ(Selected(), RGB(0, 0, 0));
    EXPECT_EQ(picker.Saturation(), 0);
    EXPECT_EQ(picker.Brightness(), 0);
    Press(265, 10);
    EXPECT_EQ(picker.Saturation(), 100);
    EXPECT_EQ(picker.Brightness(), 100);
    EXPECT_EQ(picker.Hue(), 0) << "only the slider sets the hue";
}

TEST_F(PickerFixture, HueSliderShowsThePureHueAndOnReleaseTheFieldColour)
{
    const std::pair<int, int32_t> rows[] = {
        {10, RGB(255, 0, 0)}, {52, RGB(255, 0, 252)}, {95, RGB(0, 0, 255)}, {137, RGB(0, 252, 255)},
        {180, RGB(0, 255, 0)}, {222, RGB(252, 255, 0)}, {265, RGB(255, 0, 0)},
    };
    // While the button is down the selection is the pure hue. The release repaints the field for
    // that hue and selects the field colour under the marker.
    for (const auto& [y, hue] : rows) {
        EXPECT_TRUE(Press(280, y));
        EXPECT_EQ(Selected(), hue) << y;
        EXPECT_TRUE(picker.MouseUp());
        EXPECT_EQ(Pixel(265, 10), hue) << "the field is repainted for the hue";
        EXPECT_EQ(Selected(), Pixel(265, 10)) << "the field colour under its marker";
    }
    Press(280, 10);
    // The top row is hue 360, not 0, so Sat mode places the field marker at the right end.
    EXPECT_EQ(picker.Hue(), 360);
    picker.MouseUp();
    picker.ChangeTab(PickerMode::Sat);
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 265);
}

TEST_F(PickerFixture, SliderPressesReachBeyondTheBar)
{
    // Rows 8 and 9 and column 302 are still taken, with the marker held to row 10. Row 7, row 268,
    // column 303 and the columns left of the bar are not taken.
    for (const QPoint p : {QPoint(280, 8), QPoint(280, 9), QPoint(302, 100)}) {
        ASSERT_TRUE(Press(p.x(), p.y())) << p.x() << "," << p.y();
        EXPECT_EQ(picker.Geometry().SliderPos, p.y() < 10 ? 10 : p.y());
        picker.MouseUp();
    }
    for (const QPoint p : {QPoint(280, 7), QPoint(280, 268), QPoint(303, 100), QPoint(276, 100), QPoint(270, 100)})
        EXPECT_FALSE(Press(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_FALSE(picker.MouseDown(Qt::RightButton, 100, 100)) << "only the left button picks";
}

TEST_F(PickerFixture, DragsAreHeldToTheFieldAndEndAtAnyRelease)
{
    Press(100, 100);
    // The marker is held to the field's corner at 10, 265, which is brightness 0 and therefore
    // black.
    EXPECT_TRUE(Drag(-50, 400));
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 10);
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 265);
    EXPECT_EQ(Selected(), RGB(0, 0, 0));
    // A move with two buttons held does not drag.
    EXPECT_FALSE(picker.MouseMove(Qt::LeftButton | Qt::RightButton, 265, 10)) << "two buttons held: nothing";
    EXPECT_EQ(Selected(), RGB(0, 0, 0));
    EXPECT_FALSE(picker.MouseUp());
    EXPECT_FALSE(Drag(265, 10)) << "the release ended the drag";

    Press(280, 100);
    EXPECT_TRUE(Drag(0, 0));
    EXPECT_EQ(picker.Geometry().SliderPos, 10) << "a slider drag is held to the bar";
}

TEST_F(PickerFixture, SatAndLumPickBesideTheSliderMarker)
{
    picker.ChangeTab(PickerMode::Sat);
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 10) << "hue 0, brightness 0 before any pick";
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 265);
    EXPECT_EQ(picker.Geometry().SliderPos, 265);
    // The selection is the field pixel faded by the sat slider. Its marker starts at the bottom,
    // where the fade reaches white.
    Press(150, 50);
    EXPECT_EQ(Selected(), RGB(255, 255, 255)) << "the bottom of the sat slider";
    picker.MouseUp();

    const int32_t before = Selected();
    // A slider press in this mode returns false and keeps the selection; only the next field press
    // applies the new slider height.
    EXPECT_FALSE(Press(280, 10)) << "dragging the slider only moves its marker";
    EXPECT_EQ(Selected(), before);
    picker.MouseUp();
    Press(150, 50);
    EXPECT_EQ(Selected(), Pixel(150, 50)) << "the top of the slider is the field's pixel";
    EXPECT_EQ(picker.Saturation(), 100);

    picker.ChangeTab(PickerMode::Lum);
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 10) << "the height from the saturation";
    EXPECT_EQ(picker.Geometry().SliderPos, 10) << "the slider marker keeps its height";
    Press(150, 200);
    // Lum mode reads saturation from y: (265 - 200) x 100 / 255 = 25, truncated.
    EXPECT_EQ(picker.Saturation(), (265 - 200) * 100 / 255);
    picker.ChangeTab(PickerMode::Sat);
    // (265 - 50) x 100 / 255 = 84.3, which truncates to 84. Placing it back gives 265 - 84 x 2.55
    // = 50.8.
    EXPECT_EQ(picker.Brightness(), 84) << "read at y 50 in Sat mode";
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 51) << "the height from the brightness, rounded";
}

TEST_F(PickerFixture, BackToHueFromAFreshSatTabShowsPureRed)
{
    // A fresh Sat tab has had no pick, so hue, saturation and brightness are 0. Hue mode then
    // shows hue 0 with the field marker at the bottom left.
    picker.ChangeTab(PickerMode::Sat);
    picker.ChangeTab(PickerMode::Hue);
    EXPECT_EQ(picker.Geometry().SliderPos, 265);
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 10);
    EXPECT_EQ(picker.Geometry().FieldMarkerY, 265);
    EXPECT_EQ(Pixel(265, 10), RGB(255, 0, 0));

    const QImage once = picker.Picture();
    // ChangeTab to the current mode repaints the same picture.
    picker.ChangeTab(PickerMode::Hue);
    EXPECT_EQ(picker.Picture(), once) << "the same tab twice gives the same picture";
    picker.ChangeTab(PickerMode::Lum);
    const QImage lum = picker.Picture();
    picker.ChangeTab(PickerMode::Lum);
    EXPECT_EQ(picker.Picture(), lum);
}

TEST_F(PickerFixture, TypedColoursLeaveTheFieldToThePointer)
{
    Press(280, 95); // blue
    picker.MouseUp();
    // Saturation comes from x: (200 - 10) x 100 / 255 = 74.5, truncated to 74.
    Press(200, 60);
    const int saturation = picker.Saturation();
    picker.ChangeTab(PickerMode::Lum);
    // Typing switches back to Hue mode but leaves the hue, the saturation and the field as the
    // pointer set them.
    picker.UseTypedColor(RGB(1, 2, 3));
    EXPECT_EQ(picker.Mode(), PickerMode::Hue);
    EXPECT_EQ(Selected(), RGB(1, 2, 3));
    EXPECT_EQ(Pixel(265, 10), RGB(0, 0, 255)) << "the field still shows the pointer's hue";
    EXPECT_EQ(picker.Saturation(), saturation);
    EXPECT_EQ(saturation, 74);
    EXPECT_EQ(picker.Geometry().FieldMarkerX, 199) << "placed from the saturation: 74 x 2.55 + 10, rounded";
}
