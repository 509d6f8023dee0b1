/*
 * Renders one icon image as a zoomed RGB32 picture. PaintCanvas reads each pixel's colour and
 * transparency planes, lays the floating selection over it when asked, turns the result into two
 * checker shades with ShadesOf, and WriteCell fills the pixel's square, adding grid dots on its
 * left and top edges.
 */
#include "glimworth/mainwindow/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr QRgb GridDark = qRgb(64, 64, 64);
constexpr QRgb GridLight = qRgb(192, 192, 192);

// A colour with opacity alpha over one checker shade.
QRgb OverChecker(int32_t color, int alpha, int32_t checker)
{
    const auto channel = [alpha](int g, int c) {
        // Linear blend from checker g toward colour c by alpha / 255, rounded half to even:
        // checker 192, colour 0, alpha 128 gives 192 - 96.38 = 95.62, so 96.
        return RoundHalfEvenToInt(g - (g - c) / 255.0 * alpha);
    };
    return qRgb(channel(GetRed(checker), GetRed(color)), channel(GetGreen(checker), GetGreen(color)),
                channel(GetBlue(checker), GetBlue(color)));
}

struct Shades {
    QRgb A; // squares of even parity
    QRgb B;
};

Shades ShadesOf(PixelValue pixel)
{
    if (pixel.Color == TransparentColor)
        return {ToQRgb(DrawingState::GridColor1), ToQRgb(DrawingState::GridColor2)};
    if (pixel.Color == InverseColor)
        return {ToQRgb(DrawingState::InvGridColor1), ToQRgb(DrawingState::InvGridColor2)};
    // Transparency is clamped to 0..255 and inverted, so 0 is opaque and 255 leaves only the
    // checker.
    const int alpha = 255 - std::clamp(pixel.Transparency, 0, 255);
    if (alpha == 255) // opaque: no blending to do
        return {ToQRgb(pixel.Color), ToQRgb(pixel.Color)};
    return {OverChecker(pixel.Color, alpha, DrawingState::GridColor1),
            OverChecker(pixel.Color, alpha, DrawingState::GridColor2)};
}

bool SelectionCovers(const Selection& selection, int x, int y)
{
    const int sx = x - selection.SelLeft;
    const int sy = y - selection.SelTop;
    // The buffer's own size bounds the read as well as the recorded one.
    return sx >= 0 && sy >= 0 && sx <= selection.SelMaxX && sy <= selection.SelMaxY &&
           sx <= selection.SelPixels.MaxX() && sy <= selection.SelPixels.MaxY() && !selection.SelPixels.Empty();
}

void WriteCell(QImage& canvas, int x, int y, int pixelSize, bool showGrid, Shades shades)
{
    const int gridSize = DrawingState::GridSize;
    for (int j = 0; j < pixelSize; ++j) {
        const int py = pixelSize * y + j;
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(py));
        for (int i = 0; i < pixelSize; ++i) {
            // px and py are absolute canvas coordinates, so the checker keeps squares of GridSize
            // canvas pixels at every zoom.
            const int px = pixelSize * x + i;
            QRgb value;
            // The left column wins at the cell's corner, so the top-left dot is always GridDark;
            // dots alternate by position within the cell.
            if (showGrid && i == 0)
                value = j % 2 == 0 ? GridDark : GridLight;
            else if (showGrid && j == 0)
                value = i % 2 == 0 ? GridDark : GridLight;
            else
                value = (px / gridSize) % 2 == (py / gridSize) % 2 ? shades.A : shades.B;
            row[px] = value;
        }
    }
}

} // namespace

QImage PaintCanvas(const IconDocument& document, const Selection& selection, const CanvasRequest& request)
{
    // A zoom below 1 or a missing image yields a null QImage.
    if (!document.HasImage(request.Index) || request.PixelSize < 1)
        return {};
    const IconImageInfo& info = document.Info(request.Index);
    // Sides are capped at MaxSide, so a larger recorded size paints only its top-left part.
    const int width = std::min(info.Width(), IconDocument::MaxSide);
    const int height = std::min(info.Height(), IconDocument::MaxSide);
    if (width < 1 || height < 1)
        return {};

    QImage canvas(width * request.PixelSize, height * request.PixelSize, QImage::Format_RGB32);
    // IconPixels is indexed by the same Index that HasImage has already checked.
    const PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(request.Index)];
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            PixelValue pixel{slab.at(x, y, PixelSlab::ColourPlane), slab.at(x, y, PixelSlab::TransparencyPlane)};
            // During a shape preview the selection is always laid over, and its opaque flag is
            // forced off.
            if ((request.ShowSelection || request.ShapePreview) && SelectionCovers(selection, x, y)) {
                const int sx = x - selection.SelLeft;
                const int sy = y - selection.SelTop;
                pixel = SelectionOverPixel(pixel, {selection.SelPixels.at(sx, sy, 0), selection.SelPixels.at(sx, sy, 1)},
                                           selection.SelOpaque && !request.ShapePreview, request.BackColor);
            }
            WriteCell(canvas, x, y, request.PixelSize, request.ShowGrid, ShadesOf(pixel));
        }
    return canvas;
}

} // namespace glimworth
