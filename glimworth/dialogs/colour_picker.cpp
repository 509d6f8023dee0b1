/*
 * Keeps the picker's picture and turns pointer events into picks that read colours back from it. A
 * press starts a field or slider drag, moves continue it through PickField or PickSlider, and a
 * release in Hue mode repaints the field for the slider's hue. Markers move by toggling the
 * inverted drawing off at the old place and on at the new, so the picture holds one of each. The
 * stored hue, saturation and brightness let ChangeTab place the markers in another mode.
 */
#include "glimworth/dialogs/colour_picker.h"

#include <algorithm>

#include "glimworth/dialogs/colour_picker_painters.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {
// The values read from a marker's place, and the places made from values:
// x grows with saturation (Hue mode) or hue; y falls with the value.
int ValueAcross(const PickerRect& field, int x, int range) { return (x - field.Left) * range / 255; }
// Reading truncates and placing rounds half to even, so a place survives the round trip: x = 138
// reads 128 * 100 / 255 = 50, and 50 places at 127.5 + 10, rounded to 138.
int ValueUp(const PickerRect& field, int y, int range) { return (field.Bottom - y) * range / 255; }
int PlaceAcross(const PickerRect& field, int value, int range)
{
    return RoundHalfEvenToInt(value * 255.0 / range + field.Left);
}
int PlaceUp(const PickerRect& field, int value, int range)
{
    return RoundHalfEvenToInt(field.Bottom - value * 255.0 / range);
}
} // namespace

ColourPicker::ColourPicker(int32_t startColor, QRgb background)
    : box_(PickerGeometry::BoxWidth, PickerGeometry::BoxHeight, QImage::Format_RGB32),
      start_(IsSpecialColor(startColor) ? 0 : startColor), selected_(start_)
{
    // The field marker is drawn before the field so that DrawHueField's remove-and-redraw pair
    // leaves one whole ring.
    box_.fill(background);
    DrawHueSlider(box_, geometry_);
    DrawSliderMarker(box_, geometry_, geometry_.SliderPos);
    DrawPicker(box_, geometry_);
    const SplitChannels start = SplitRGB(start_);
    DrawHueField(box_, geometry_, start.Red, start.Green, start.Blue);
}

bool ColourPicker::MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return false;
    bool shown = false;
    const PickerRect& field = geometry_.FieldRect;
    if (x >= field.Left && x <= field.Right && y >= field.Top && y <= field.Bottom) {
        fieldDrag_ = true;
        PickField(x, y);
        shown = true;
    }
    const PickerRect& slider = geometry_.SliderRect;
    if (x >= slider.Left && x < slider.Right + 11 && y >= slider.Top - 2 && y < slider.Bottom + 3) {
        sliderDrag_ = true;
        // PickSlider sits before the ||, so it runs even when a field pick already showed a
        // colour.
        shown = PickSlider(std::clamp(y, slider.Top, slider.Bottom)) || shown;
    }
    return shown;
}

bool ColourPicker::MouseMove(Qt::MouseButtons held, int x, int y)
{
    // Exact comparison: a move with any other button also held is ignored.
    if (held != Qt::LeftButton)
        return false;
    if (fieldDrag_) {
        const PickerRect& field = geometry_.FieldRect;
        PickField(std::clamp(x, field.Left, field.Right), std::clamp(y, field.Top, field.Bottom));
        return true;
    }
    if (sliderDrag_)
        return PickSlider(std::clamp(y, geometry_.SliderRect.Top, geometry_.SliderRect.Bottom));
    return false;
}

bool ColourPicker::MouseUp()
{
    fieldDrag_ = false;
    // Mode and drag flag are read before the flag is cleared.
    const bool hueRelease = mode_ == PickerMode::Hue && sliderDrag_;
    sliderDrag_ = false;
    if (hueRelease)
        HueRelease();
    return hueRelease;
}

void ColourPicker::PickField(int x, int y)
{
    // The marker moves first; its ring leaves the centre pixel alone, so (x, y) still holds the
    // field colour.
    MoveFieldMarker(x, y);
    const PickerRect& field = geometry_.FieldRect;
    const SplitChannels c = SplitRGB(PickerPixel(box_, x, y));
    switch (mode_) {
    case PickerMode::Hue:
        saturation_ = ValueAcross(field, x, 100);
        brightness_ = ValueUp(field, y, 100);
        Show(PickerPixel(box_, x, y));
        return;
    case PickerMode::Sat:
        // The slider is repainted through the picked pixel; the colour then comes from the slider
        // row under its marker.
        DrawSatSlider(box_, geometry_, c.Red, c.Green, c.Blue);
        brightness_ = ValueUp(field, y, 100);
        break;
    case PickerMode::Lum:
        DrawLumSlider(box_, geometry_, c.Red, c.Green, c.Blue);
        saturation_ = ValueUp(field, y, 100);
        break;
    }
    hue_ = ValueAcross(field, x, 360);
    // Sat and Lum pick beside the slider marker, on the slider just
    // repainted through the field's pixel.
    Show(SliderColor(geometry_.SliderRect.Left + 5));
}

bool ColourPicker::PickSlider(int y)
{
    MoveSliderMarker(y);
    const PickerRect& slider = geometry_.SliderRect;
    switch (mode_) {
    case PickerMode::Hue:
        // The bottom row gives hue 0, the top 360. In Sat and Lum nothing is shown, so false tells
        // the window to keep its boxes.
        hue_ = ValueUp(slider, y, 360);
        Show(SliderColor(slider.Left + 5));
        return true;
    case PickerMode::Sat: saturation_ = ValueUp(slider, y, 100); break;
    case PickerMode::Lum: brightness_ = ValueUp(slider, y, 100); break;
    }
    return false;
}

void ColourPicker::HueRelease()
{
    const SplitChannels hue = SplitRGB(SliderColor(geometry_.SliderRect.Left + 3));
    DrawHueField(box_, geometry_, hue.Red, hue.Green, hue.Blue);
    Show(PickerPixel(box_, geometry_.FieldMarkerX, geometry_.FieldMarkerY));
}

void ColourPicker::ChangeTab(PickerMode mode)
{
    mode_ = mode;
    const PickerRect& field = geometry_.FieldRect;
    switch (mode) {
    case PickerMode::Hue: {
        DrawHueSlider(box_, geometry_);
        // Floored, not rounded: hue 180 gives 265 - 127.5 = 137.5, so row 137.
        MoveSliderMarker(static_cast<int>(IntFloor(geometry_.SliderRect.Bottom - hue_ * 255.0 / 360)));
        const SplitChannels hue = SplitRGB(SliderColor(geometry_.SliderRect.Left + 3));
        DrawHueField(box_, geometry_, hue.Red, hue.Green, hue.Blue);
        MoveFieldMarker(PlaceAcross(field, saturation_, 100), PlaceUp(field, brightness_, 100));
        return;
    }
    case PickerMode::Sat:
        DrawSatField(box_, geometry_);
        MoveFieldMarker(PlaceAcross(field, hue_, 360), PlaceUp(field, brightness_, 100));
        break;
    case PickerMode::Lum:
        DrawLumField(box_, geometry_);
        MoveFieldMarker(PlaceAcross(field, hue_, 360), PlaceUp(field, saturation_, 100));
        break;
    }
    // As a field pick would, the slider is derived from the pixel under the new marker.
    const SplitChannels c = SplitRGB(PickerPixel(box_, geometry_.FieldMarkerX, geometry_.FieldMarkerY));
    if (mode == PickerMode::Sat)
        DrawSatSlider(box_, geometry_, c.Red, c.Green, c.Blue);
    else
        DrawLumSlider(box_, geometry_, c.Red, c.Green, c.Blue);
}

void ColourPicker::UseTypedColor(int32_t color)
{
    Show(color);
    // ChangeTab repaints from the pointer's stored values, not from the typed colour.
    ChangeTab(PickerMode::Hue);
}

int32_t ColourPicker::SliderColor(int column) const { return PickerPixel(box_, column, geometry_.SliderPos); }

void ColourPicker::MoveFieldMarker(int x, int y)
{
    // Removed at the old centre before it changes; otherwise the old ring would stay drawn.
    DrawPicker(box_, geometry_);
    geometry_.FieldMarkerX = x;
    geometry_.FieldMarkerY = y;
    DrawPicker(box_, geometry_);
}

void ColourPicker::MoveSliderMarker(int y)
{
    DrawSliderMarker(box_, geometry_, geometry_.SliderPos);
    geometry_.SliderPos = y;
    DrawSliderMarker(box_, geometry_, geometry_.SliderPos);
}

} // namespace glimworth
