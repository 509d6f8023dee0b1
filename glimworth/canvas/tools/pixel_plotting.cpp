/*
 * Writes cells of the current image through the document's Pixel accessor. IsImageCell is the
 * bounds check that every write passes. DrawPen looks up a shape in a fixed table and stamps it by
 * plotting each of its cells, so cells that fall off the image are dropped one at a time.
 */
#include "glimworth/canvas/tools/pixel_plotting.h"

#include <cstdlib>

namespace glimworth {

namespace {
// A radius r spans a (2r+1)-square. For example, MCircle has r 2: 25 cells less 4 corners is 21.
// SCircle has r 1: 9 less 4 is the 5-cell cross.
constexpr PenShape PenShapes[] = {
    {"SSquare", 0, false}, {"MSquare", 1, false}, {"LSquare", 2, false},
    {"SCircle", 1, true},  {"MCircle", 2, true},  {"LCircle", 3, true},
};
} // namespace

bool IsImageCell(const IconDocument& document, int x, int y)
{
    // Without a current image no coordinate is a cell, so plotting does nothing.
    if (!document.HasImage(document.CurrentIcon))
        return false;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    return x >= 0 && y >= 0 && x <= info.MaxX && y <= info.MaxY;
}

void PlotPixel(IconDocument& document, int x, int y, int32_t color, int32_t transparency)
{
    if (!IsImageCell(document, x, y))
        return;
    document.Pixel(document.CurrentIcon, x, y, PixelSlab::ColourPlane) = color;
    // Only 32-bit images take the transparency; the colour plane is written at every depth.
    if (document.Info(document.CurrentIcon).BitDepth == 32)
        document.Pixel(document.CurrentIcon, x, y, PixelSlab::TransparencyPlane) = transparency;
}

std::optional<PenShape> FindPenShape(std::string_view name)
{
    // Compares names by content, not by pointer; the first match in table order is returned.
    for (const PenShape& shape : PenShapes)
        if (name == shape.Name)
            return shape;
    return std::nullopt;
}

void DrawPen(IconDocument& document, const std::string& penShape, int x, int y, int32_t color, int32_t transparency)
{
    const std::optional<PenShape> shape = FindPenShape(penShape);
    if (!shape)
        return;
    const int r = shape->Radius;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (!(shape->WithoutCorners && std::abs(dx) == r && std::abs(dy) == r))
                PlotPixel(document, x + dx, y + dy, color, transparency);
}

} // namespace glimworth
