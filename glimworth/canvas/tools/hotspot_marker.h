#pragma once
#include <QImage>

namespace glimworth {

// The cross over a cursor's hotspot cell on the painted canvas (zoom
// pixelSize): a vertical stroke through the middle of the cell from its top
// edge to its bottom edge, then a horizontal one from its left edge to its
// right edge, each in the inverse of the canvas pixel at (4, 1) screen pixels
// into the cell as it stands before that stroke. A sample outside the canvas
// reads as white, so the stroke is black.
void DrawHotspot(QImage& canvas, int hotspotX, int hotspotY, int pixelSize);

} // namespace glimworth
