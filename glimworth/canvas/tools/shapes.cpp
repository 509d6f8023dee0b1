/*
 * Rasterises a line, rectangle or ellipse with QPainter onto a greyscale picture the size of the
 * current image. Draw then reads it back cell by cell, and pixels darker than 128 are shape cells.
 * Each shape cell is plotted when committing. The preview is written into the selection buffer,
 * skipping positions beyond the buffer's MaxX or MaxY. The three public functions only choose the
 * shape.
 */
#include "glimworth/canvas/tools/shapes.h"

#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QPainter>

#include "glimworth/canvas/tools/pixel_plotting.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
enum class Shape { Line, Rectangle, Ellipse };

// The shape in black on white, one pixel per cell of the current image.
QImage Rasterise(Shape shape, const IconImageInfo& info, const DrawingState& options, int x1, int y1, int x2, int y2)
{
    // One surface pixel per image cell, so pixel (x, y) is cell (x, y).
    QImage surface(info.Width(), info.Height(), QImage::Format_Grayscale8);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    // Without antialiasing every pixel is pure black or white, so the 128 threshold only separates
    // the two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Out-of-range widths are held to 1..4; for example, 0 draws 1 and 6 draws 4.
    const int width = std::clamp<int>(options.LineWidth, 1, 4);
    QPen pen(Qt::black);
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // A one-pixel pen covers the pixel at each whole coordinate; a wider pen
    // is centred on the cell only through the cell's middle.
    if (width > 1)
        painter.translate(0.5, 0.5);
    // The brush uses the same black, so a filled shape's inside counts as shape cells too.
    if (options.FillShapes)
        painter.setBrush(Qt::black);

    const QPointF from(x1, y1);
    const QPointF to(x2, y2);
    // Width and height are the bare differences, not plus one, so the box's edges run through both
    // corner cells. For example, (2, 3) and (5, 1) give a 3 x 2 box at (2, 1).
    const QRectF box(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    // An ellipse with zero width or height is drawn as the line between the two cells instead.
    if (shape == Shape::Line || (shape == Shape::Ellipse && (box.width() == 0 || box.height() == 0)))
        painter.drawLine(from, to);
    else if (shape == Shape::Rectangle)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
    return surface;
}

void Draw(Shape shape, EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency,
          bool commit)
{
    IconDocument& document = state.Document;
    if (!document.HasImage(document.CurrentIcon))
        return;
    // A copy of the info, taken before any pixel is plotted.
    const IconImageInfo info = document.Info(document.CurrentIcon);
    const QImage surface = Rasterise(shape, info, state.Drawing, x1, y1, x2, y2);
    PixelBuffer& preview = state.Sel.SelPixels;
    const bool trueAlpha = info.BitDepth == 32;
    for (int y = 0; y <= info.MaxY; ++y) {
        const uchar* row = surface.constScanLine(y);
        for (int x = 0; x <= info.MaxX; ++x) {
            const bool inShape = row[x] < 128;
            if (inShape && commit)
                PlotPixel(document, x, y, color, transparency);
            // Committing happens before this check, so the image gets the whole shape even when
            // the buffer is smaller.
            if (x > preview.MaxX() || y > preview.MaxY())
                continue;
            if (!inShape) {
                // Only the colour plane is marked; the transparency plane keeps what it held.
                preview.at(x, y, PixelSlab::ColourPlane) = EmptyColor;
                continue;
            }
            preview.at(x, y, PixelSlab::ColourPlane) = color;
            preview.at(x, y, PixelSlab::TransparencyPlane) =
                trueAlpha ? transparency : document.Pixel(document.CurrentIcon, x, y, PixelSlab::TransparencyPlane);
        }
    }
}
} // namespace

void DrawLine(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency, bool commit)
{
    // Each tool entry only picks the shape; all three share Draw's preview and commit rules.
    Draw(Shape::Line, state, x1, y1, x2, y2, color, transparency, commit);
}

void DrawRectangle(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency,
                   bool commit)
{
    Draw(Shape::Rectangle, state, x1, y1, x2, y2, color, transparency, commit);
}

void DrawEllipse(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency, bool commit)
{
    Draw(Shape::Ellipse, state, x1, y1, x2, y2, color, transparency, commit);
}

} // namespace glimworth
