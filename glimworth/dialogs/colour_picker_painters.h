#pragma once
#include <cstdint>

#include <QImage>

#include "glimworth/dialogs/colour_picker_geometry.h"

namespace glimworth {

// The painters of the Pick Color dialog's picture (an RGB32 image of
// PickerGeometry::BoxWidth x BoxHeight). They are the picker's colour model:
// the dialog never computes a colour, it reads back the pixels these put
// into the picture. Markers are drawn by inverting pixels, so drawing one
// twice at the same place removes it.

// The hue-mode field for a colour (each channel held to 0..255): white at
// the top left, the colour at the top right, black along the bottom row.
void DrawHueField(QImage& box, const PickerGeometry& geometry, int red, int green, int blue);
// The sat-mode field: the hue circle across at full saturation, darkening to
// black down the field.
void DrawSatField(QImage& box, const PickerGeometry& geometry);
// The lum-mode field: the same hue circle, fading to white down the field.
void DrawLumField(QImage& box, const PickerGeometry& geometry);
// Each field painter removes the field marker before painting and draws it
// again after, so that one marker is left where one was.

// The slider bars of the sat and lum modes: the colour at the top, white
// (sat) or black (lum) at the bottom. DrawLumSlider also redraws the frame.
void DrawSatSlider(QImage& box, const PickerGeometry& geometry, int red, int green, int blue);
void DrawLumSlider(QImage& box, const PickerGeometry& geometry, int red, int green, int blue);
// The hue slider: red at both ends, through magenta, blue, cyan, green and
// yellow from the top down; then the frame.
void DrawHueSlider(QImage& box, const PickerGeometry& geometry);
// The sunken border around the slider bar.
void DrawMainFrame(QImage& box, const PickerGeometry& geometry);

// Toggles the ring of the field marker (radius 5 around the marker's
// centre, which it leaves alone) and the two ticks of the slider marker at
// row y, one each side of the bar.
void DrawPicker(QImage& box, const PickerGeometry& geometry);
void DrawSliderMarker(QImage& box, const PickerGeometry& geometry, int y);

// The three low bytes of a colour, by mod and div as the dialog reads its
// pixels: for 0..16777215 red, green and blue.
struct SplitChannels {
    int16_t Red;
    int16_t Green;
    int16_t Blue;
};
SplitChannels SplitRGB(int32_t color);

// The colour of the picture at (x, y), red in the low byte.
int32_t PickerPixel(const QImage& box, int x, int y);

} // namespace glimworth
