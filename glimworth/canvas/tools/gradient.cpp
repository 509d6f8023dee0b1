#include "glimworth/canvas/tools/gradient.h"

#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QPainter>

#include "glimworth/canvas/tools/pixel_plotting.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

struct GradientColours {
    int32_t First;
    int32_t Second;
    bool TransparencyRamp = false; // the blend is a transparency ramp over one colour
    int32_t Solid = 0;             // that colour
};

GradientColours ChooseColours(int32_t color1, int32_t color2)
{
    if (color1 != TransparentColor && color2 != TransparentColor)
        return {color1 == InverseColor ? 0 : color1, color2 == InverseColor ? 0 : color2};
    GradientColours colours{color1, color2, true, TransparentColor};
    if (color1 != TransparentColor) {
        colours = {0, White, true, color1};
    } else if (color2 != TransparentColor) {
        colours = {White, 0, true, color2};
    }
    return colours;
}

int32_t Step(const GradientColours& colours, double weight)
{
    return BlendColors(colours.First, colours.Second, RoundHalfEvenToInt(weight));
}

// The square 0..side x 0..side painted in the style.
QImage PaintSquare(GradientStyle style, const GradientColours& colours, int side)
{
    QImage square(side + 1, side + 1, QImage::Format_RGB32);
    square.fill(ToQRgb(colours.Second));
    const double perCell = 255.0 / side;
    switch (style) {
    case GradientStyle::Up:
    case GradientStyle::Side:
    case GradientStyle::Diagonal:
        for (int y = 0; y <= side; ++y)
            for (int x = 0; x <= side; ++x) {
                const int step = style == GradientStyle::Up ? y : style == GradientStyle::Side ? x : std::max(x, y);
                square.setPixel(x, y, ToQRgb(Step(colours, perCell * step)));
            }
        break;
    case GradientStyle::Center: {
        // Rings of width 2 from the middle outwards, each over the ones before.
        QPainter painter(&square);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPointF middle(side / 2.0, side / 2.0);
        for (int radius = 0; radius <= side - 1; ++radius) {
            painter.setPen(QPen(QColor(ToQRgb(Step(colours, 255.0 / (side / 2.0) * radius))), 2));
            painter.drawEllipse(middle, radius, radius);
        }
        break;
    }
    }
    return square;
}
} // namespace

void DrawGradient(EditorState& state, DocumentView& view, int x1, int y1, int x2, int y2, int32_t color1,
                  int32_t color2, int32_t transparency, bool commit)
{
    const GradientColours colours = ChooseColours(color1, color2);
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1); // last column of the box
    const int height = std::abs(y2 - y1);
    const int side = std::max(width, height) + 1;
    const QImage square = PaintSquare(state.Drawing.Gradient, colours, side);

    Selection& sel = state.Sel;
    sel.ResizeBuffer(static_cast<int16_t>(side), static_cast<int16_t>(side));
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x) {
            const QRgb pixel = square.pixel(x, y);
            if (colours.TransparencyRamp) {
                sel.SelPixels.at(x, y, PixelSlab::ColourPlane) = colours.Solid;
                sel.SelPixels.at(x, y, PixelSlab::TransparencyPlane) = std::min(qRed(pixel) + transparency, 255);
            } else {
                sel.SelPixels.at(x, y, PixelSlab::ColourPlane) = FromQRgb(pixel);
                sel.SelPixels.at(x, y, PixelSlab::TransparencyPlane) = transparency;
            }
        }
    // The square is stretched over a box one cell longer than the dragged one
    // each way, so along the longer side the last cell, the one in the end
    // colour alone, falls outside the box. Below 32 bits the buffer is then
    // brought to the image's depth, so the preview shows what the image gets.
    if (!ResizeSelection(state, view, width + 1, height + 1, nullptr, 0, true))
        return;

    if (commit)
        for (int y = 0; y <= height; ++y)
            for (int x = 0; x <= width; ++x)
                PlotPixel(state.Document, left + x, top + y, sel.SelPixels.at(x, y, PixelSlab::ColourPlane),
                          sel.SelPixels.at(x, y, PixelSlab::TransparencyPlane));
    sel.SelLeft = static_cast<int16_t>(left);
    sel.SelTop = static_cast<int16_t>(top);
    sel.SelMaxX = static_cast<int16_t>(width);
    sel.SelMaxY = static_cast<int16_t>(height);
}

} // namespace glimworth
