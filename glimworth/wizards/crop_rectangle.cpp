/*
 * Geometry of the wizard's crop outline. HoverZone picks what a press will drag, DragCrop moves an
 * edge or the whole outline from the rectangle as it was at the press, and LimitCrop pulls the
 * result back to a legal size and place.
 */
#include "glimworth/wizards/crop_rectangle.h"

namespace glimworth {
namespace {
constexpr int EdgeZone = 4;
constexpr int SmallestSide = 4;
} // namespace

CropDrag HoverZone(double x, double y, int width, int height)
{
    // With width 50, x in [0, 4) is the left edge, and x strictly between 46 and 50 is the right
    // edge.
    if (x >= 0 && x < EdgeZone)
        return CropDrag::LeftEdge;
    if (x > width - EdgeZone && x < width)
        return CropDrag::RightEdge;
    if (y >= 0 && y < EdgeZone)
        return CropDrag::TopEdge;
    if (y > height - EdgeZone && y < height)
        return CropDrag::BottomEdge;
    return CropDrag::Move;
}

CropRect DragCrop(const CropRect& atPress, CropDrag drag, int pressX, int pressY, int x, int y)
{
    CropRect rect = atPress;
    switch (drag) {
    case CropDrag::LeftEdge:
        // The left edge jumps to the pointer: atPress {10, 10, 50, 40} with x 5 gives Left 15 and
        // Width 45, so the right edge stays where it was.
        rect.Left = atPress.Left + x;
        rect.Width = atPress.Width - x;
        break;
    // The right edge moves by the distance the pointer has travelled since the press.
    case CropDrag::RightEdge: rect.Width = atPress.Width + (x - pressX); break;
    case CropDrag::TopEdge:
        rect.Top = atPress.Top + y;
        rect.Height = atPress.Height - y;
        break;
    case CropDrag::BottomEdge: rect.Height = atPress.Height + (y - pressY); break;
    case CropDrag::Move:
        rect.Left = atPress.Left + (x - pressX);
        rect.Top = atPress.Top + (y - pressY);
        break;
    case CropDrag::None: break;
    }
    return rect;
}

CropRect LimitCrop(CropRect rect, int pictureWidth, int pictureHeight)
{
    // The sides are limited first and the position after, so the placement tests see the final
    // width and height. For a 100 x 80 picture, {90, -3, 20, 2} becomes height 4, top 0 and left
    // 80, which puts the right edge at 100.
    if (rect.Width < SmallestSide + 1)
        rect.Width = SmallestSide;
    if (rect.Height < SmallestSide + 1)
        rect.Height = SmallestSide;
    if (rect.Width > pictureWidth)
        rect.Width = pictureWidth;
    if (rect.Height > pictureHeight)
        rect.Height = pictureHeight;
    if (rect.Left < 1)
        rect.Left = 0;
    if (rect.Top < 1)
        rect.Top = 0;
    if (rect.Left + rect.Width > pictureWidth)
        rect.Left = pictureWidth - rect.Width;
    if (rect.Top + rect.Height > pictureHeight)
        rect.Top = pictureHeight - rect.Height;
    return rect;
}

} // namespace glimworth
