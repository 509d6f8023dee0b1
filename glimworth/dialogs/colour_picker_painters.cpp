#include "glimworth/dialogs/colour_picker_painters.h"

#include <algorithm>

#include <QPainter>

#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int FieldSide = 256;
// The sunken border's two colours: the shadow above and left, the light
// below and right.
constexpr QRgb FrameShadow = qRgb(105, 105, 105);
constexpr QRgb FrameLight = qRgb(227, 227, 227);

// A computed channel outside 0..255 is stored as 0.
int StoredChannel(double value)
{
    const int channel = RoundHalfEvenToInt(value);
    return channel < 0 || channel > 255 ? 0 : channel;
}

QRgb* Row(QImage& box, int y) { return reinterpret_cast<QRgb*>(box.scanLine(y)); }

// The hue segments of the sat and lum fields over field columns k = 0..255
// counted from the right edge: the last column of each is the nearest
// whole number to n x 42.5 (halves to even: 128 and 212). A rising segment
// ramps t up by 6 a column from 0; a falling one comes down from 249. The
// channels take the high value, the low value and the ramp in the order
// given (red, green, blue).
enum Slot { Hi, Lo, Ramp };
struct HueSegment {
    int Last;
    bool Rising;
    Slot Red, Green, Blue;
};
constexpr HueSegment HueSegments[] = {
    {42, true, Hi, Lo, Ramp},  {85, false, Ramp, Lo, Hi},  {128, true, Lo, Ramp, Hi},
    {170, false, Lo, Hi, Ramp}, {212, true, Ramp, Hi, Lo}, {255, false, Hi, Ramp, Lo},
};

// The sat and lum fields share the hue circle; they differ in the high and
// low values of a row and in how the ramp fades down the field.
template <typename RowValues>
void PaintHueCircleField(QImage& box, const PickerGeometry& geometry, RowValues rowValues)
{
    DrawPicker(box, geometry);
    for (int j = 0; j < FieldSide; ++j) {
        const double fade = 1 - j / 255.0;
        QRgb* row = Row(box, geometry.FieldRect.Top + j);
        int first = 0;
        for (const HueSegment& segment : HueSegments) {
            for (int k = first; k <= segment.Last; ++k) {
                const int t = segment.Rising ? 6 * (k - first) : 6 * (first - 1) + 255 - 6 * k;
                const auto [hi, lo, ramp] = rowValues(j, t * fade);
                const int values[] = {hi, lo, std::max(ramp, 0)};
                row[geometry.FieldRect.Right - k] = qRgb(values[segment.Red], values[segment.Green], values[segment.Blue]);
            }
            first = segment.Last + 1;
        }
    }
    DrawPicker(box, geometry);
}

struct RowTriple {
    int Hi, Lo, Ramp;
};

void PaintSliderRows(QImage& box, const PickerGeometry& geometry, int red, int green, int blue, bool towardWhite)
{
    const auto channel = [towardWhite](int value, int i) {
        return towardWhite ? StoredChannel(value * (1 - i / 255.0) + i) : StoredChannel(value - value * i / 255.0);
    };
    for (int i = 0; i < FieldSide; ++i) {
        QRgb* row = Row(box, geometry.SliderRect.Top + i);
        const QRgb color = qRgb(channel(red, i), channel(green, i), channel(blue, i));
        std::fill(row + geometry.SliderRect.Left, row + geometry.SliderRect.Right, color);
    }
}

} // namespace

void DrawHueField(QImage& box, const PickerGeometry& geometry, int red, int green, int blue)
{
    const int channels[] = {std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
    DrawPicker(box, geometry);
    for (int j = 0; j < FieldSide; ++j) {
        QRgb* row = Row(box, geometry.FieldRect.Top + j);
        const double grey = 255 - j;
        double dark[3];
        for (int c = 0; c < 3; ++c)
            dark[c] = channels[c] - j * (channels[c] / 255.0);
        for (int n = 0; n < FieldSide; ++n) {
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = StoredChannel((255 - n) * ((grey - dark[c]) / 255) + dark[c]);
            row[geometry.FieldRect.Left + n] = qRgb(value[0], value[1], value[2]);
        }
    }
    DrawPicker(box, geometry);
}

void DrawSatField(QImage& box, const PickerGeometry& geometry)
{
    PaintHueCircleField(box, geometry, [](int j, double ramp) {
        return RowTriple{255 - j, 0, RoundHalfEvenToInt(ramp)};
    });
}

void DrawLumField(QImage& box, const PickerGeometry& geometry)
{
    PaintHueCircleField(box, geometry, [](int j, double ramp) {
        return RowTriple{255, j, RoundHalfEvenToInt(ramp + j)};
    });
}

void DrawSatSlider(QImage& box, const PickerGeometry& geometry, int red, int green, int blue)
{
    PaintSliderRows(box, geometry, red, green, blue, true);
}

void DrawLumSlider(QImage& box, const PickerGeometry& geometry, int red, int green, int blue)
{
    PaintSliderRows(box, geometry, red, green, blue, false);
    DrawMainFrame(box, geometry);
}

void DrawHueSlider(QImage& box, const PickerGeometry& geometry)
{
    // Six bands of about 42.5 rows; row i lies at the slider's top + i.
    const auto hueRow = [](int i) {
        if (i <= 42)
            return qRgb(255, 0, 6 * i);
        if (i <= 85)
            return qRgb(RoundHalfEvenToInt(255 - (i - 42.5) * 6), 0, 255);
        if (i <= 127)
            return qRgb(0, (i - 85) * 6, 255);
        if (i <= 170)
            return qRgb(0, 255, RoundHalfEvenToInt(255 - (i - 127.5) * 6));
        if (i <= 212)
            return qRgb((i - 170) * 6, 255, 0);
        return qRgb(255, RoundHalfEvenToInt(255 - (i - 212.5) * 6), 0);
    };
    for (int i = 0; i < FieldSide; ++i) {
        QRgb* row = Row(box, geometry.SliderRect.Top + i);
        std::fill(row + geometry.SliderRect.Left, row + geometry.SliderRect.Right, hueRow(i));
    }
    DrawMainFrame(box, geometry);
}

void DrawMainFrame(QImage& box, const PickerGeometry& geometry)
{
    const int left = geometry.SliderRect.Left - 1;
    const int top = geometry.SliderRect.Top - 1;
    const int right = geometry.SliderRect.Right;      // last column
    const int bottom = geometry.SliderRect.Bottom + 2; // last row
    for (int x = left; x < right; ++x)
        Row(box, top)[x] = FrameShadow;
    for (int y = top; y < bottom; ++y)
        Row(box, y)[left] = FrameShadow;
    for (int x = left; x <= right; ++x)
        Row(box, bottom)[x] = FrameLight;
    for (int y = top; y <= bottom; ++y)
        Row(box, y)[right] = FrameLight;
}

void DrawPicker(QImage& box, const PickerGeometry& geometry)
{
    QPainter painter(&box);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(geometry.FieldMarkerX, geometry.FieldMarkerY), 5, 5);
}

void DrawSliderMarker(QImage& box, const PickerGeometry& geometry, int y)
{
    // Two ticks of two rows, three columns each, clear of the bar's frame.
    QPainter painter(&box);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(QRect(geometry.SliderRect.Right + 2, y - 1, 3, 2), Qt::black);
    painter.fillRect(QRect(geometry.SliderRect.Left - 5, y - 1, 3, 2), Qt::black);
}

SplitChannels SplitRGB(int32_t color)
{
    return {static_cast<int16_t>(color % 256), static_cast<int16_t>((color / 256) % 256),
            static_cast<int16_t>((color / 256 / 256) % 256)};
}

int32_t PickerPixel(const QImage& box, int x, int y)
{
    return FromQRgb(box.pixel(x, y));
}

} // namespace glimworth
