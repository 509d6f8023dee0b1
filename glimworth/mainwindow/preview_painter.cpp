/*
 * Paints the preview image. PreviewColorsFor gives the two checker shades, PaintPreview lays the
 * image over them pixel by pixel, and CentreInBox places the result in its frame.
 */
#include "glimworth/mainwindow/preview_painter.h"

#include <algorithm>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

PreviewColors PreviewColorsFor(PreviewBackground background, int32_t windowColor)
{
    switch (background) {
    case PreviewBackground::Grid: return {DrawingState::GridColor1, DrawingState::GridColor2};
    case PreviewBackground::White: return {RGB(255, 255, 255), RGB(255, 255, 255)};
    case PreviewBackground::Transparent: return {windowColor, windowColor};
    }
    // A value outside the enumeration gives 0 for both shades.
    return {};
}

QImage PaintPreview(const IconDocument& document, int index, PreviewColors colors)
{
    if (!document.HasImage(index))
        return {};
    const IconImageInfo& info = document.Info(index);
    // Sides beyond MaxSide are cut; an image with a side below 1 gives a null image.
    const int width = std::min(info.Width(), IconDocument::MaxSide);
    const int height = std::min(info.Height(), IconDocument::MaxSide);
    if (width < 1 || height < 1)
        return {};

    QImage preview(width, height, QImage::Format_RGB32);
    const PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    const int gridSize = DrawingState::GridSize;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(preview.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Cells of GridSize pixels alternate: cell (0,0) is Color1, the next cell across or
            // down is Color2, and the diagonal cell is Color1 again. With a plain background both
            // shades are the same.
            const int32_t background = (x / gridSize) % 2 == (y / gridSize) % 2 ? colors.Color1 : colors.Color2;
            const int32_t pixel = slab.at(x, y, PixelSlab::ColourPlane);
            int32_t shown;
            if (pixel == TransparentColor)
                shown = background;
            else if (pixel == InverseColor)
                shown = InvertColor(background);
            else
                shown = BlendColors(background, pixel, 255 - slab.at(x, y, PixelSlab::TransparencyPlane));
            row[x] = ToQRgb(shown);
        }
    }
    return preview;
}

QPointF CentreInBox(QSize box, QSize preview)
{
    // A 64 x 48 box and a 32 x 32 preview give (16, 8); an odd difference gives a half-pixel
    // position.
    return {box.width() / 2.0 - preview.width() / 2.0, box.height() / 2.0 - preview.height() / 2.0};
}

} // namespace glimworth
