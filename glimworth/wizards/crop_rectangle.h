#pragma once

namespace glimworth {

// The rectangle the picture-to-icon wizard cuts out of its picture, in
// picture pixels with (0, 0) at the top-left cell.
struct CropRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const CropRect&) const = default;
};

// What a press inside the rectangle drags.
enum class CropDrag { None, LeftEdge, RightEdge, TopEdge, BottomEdge, Move };

// The zone under the pointer at (x, y) inside a rectangle of the given size:
// within 4 pixels of an edge that edge (left and right before top and
// bottom, so a corner arms the side edge), elsewhere Move.
CropDrag HoverZone(double x, double y, int width, int height);

// The outline while dragging: `atPress` is the rectangle when the drag
// began, (pressX, pressY) the press and (x, y) the pointer, both relative to
// atPress's top-left. Nothing is limited while dragging.
CropRect DragCrop(const CropRect& atPress, CropDrag drag, int pressX, int pressY, int x, int y);

// The rectangle after a release or a typed value: at least 4 x 4, no larger
// than the picture, and inside it.
CropRect LimitCrop(CropRect rect, int pictureWidth, int pictureHeight);

} // namespace glimworth
