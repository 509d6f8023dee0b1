/*
 * Draws a cursor's hotspot cross onto the painted canvas. The hotspot cell becomes a screen-pixel
 * box, and its middle row and column are found. Each of the two one-pixel strokes is coloured by
 * inverting a canvas sample taken just before that stroke. At zoom 8 the sample point (left+4,
 * top+1) lies on the vertical stroke, because middleX is left+4. So the horizontal stroke's sample
 * reads the vertical stroke's own pixel.
 */
#include "glimworth/canvas/tools/hotspot_marker.h"

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {
int32_t SampleInverse(const QImage& canvas, int x, int y)
{
    // Points off the canvas pass -1 to InvertColor instead of reading a pixel.
    const int32_t sample = canvas.valid(x, y) ? FromQRgb(canvas.pixel(x, y)) : -1;
    return InvertColor(sample);
}

void SetPixel(QImage& canvas, int x, int y, int32_t color)
{
    // Writes off the canvas are skipped, so a cross at the canvas edge is clipped.
    if (canvas.valid(x, y))
        canvas.setPixel(x, y, ToQRgb(color));
}
} // namespace

void DrawHotspot(QImage& canvas, int hotspotX, int hotspotY, int pixelSize)
{
    const int left = hotspotX * pixelSize;
    const int top = hotspotY * pixelSize;
    // The middle of an odd zoom is a half pixel; it goes to the even neighbour.
    const int middleX = RoundHalfEvenToInt(left + pixelSize / 2.0);
    const int middleY = RoundHalfEvenToInt(top + pixelSize / 2.0);
    const int sampleX = left + 4;
    const int sampleY = top + 1;

    const int32_t vertical = SampleInverse(canvas, sampleX, sampleY);
    for (int y = top; y < top + pixelSize; ++y)
        SetPixel(canvas, middleX, y, vertical);
    // This sample is taken again after the vertical stroke is drawn, so it can differ from the
    // first.
    const int32_t horizontal = SampleInverse(canvas, sampleX, sampleY);
    for (int x = left; x < left + pixelSize; ++x)
        SetPixel(canvas, x, middleY, horizontal);
}

} // namespace glimworth
