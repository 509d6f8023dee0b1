#pragma once
#include <QRect>

namespace glimworth {

// Where the rubber band and the marquee of a selection of cells
// left..left + maxX by top..top + maxY lie on the canvas at zoom pixelSize:
// one pixel wider and taller than the cells, so the right and bottom border
// lie on the first pixel after the last cell. Not clipped to the image.
inline QRect MarqueeRect(int left, int top, int maxX, int maxY, int pixelSize)
{
    return {left * pixelSize, top * pixelSize, (maxX + 1) * pixelSize + 1, (maxY + 1) * pixelSize + 1};
}

} // namespace glimworth
