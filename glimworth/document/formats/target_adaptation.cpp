/*
 * Produces copies of a document shaped for saving as an animated cursor or a cursor.
 * AdaptedForAnimatedCursor copies the document and passes every image through
 * AdaptImageForAnimatedCursor at the first image's depth. That function rebuilds each image in a
 * 32 x 32 buffer, reduces the buffer to the depth and copies it back into the slab.
 * AdaptedForCursor deletes images from the end until only the first remains.
 */
#include "glimworth/document/formats/target_adaptation.h"

#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/slab_copy.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
constexpr int16_t CursorSide = 32;

} // namespace

void AdaptImageForAnimatedCursor(IconDocument& document, int image, int16_t depth)
{
    IconImageInfo& info = document.Info(image);
    PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(image)];
    // The loops below write x and y from 0 to 31, so the buffer holds 32 x 32 cells; 31 is the
    // last index on each side, as MaxX and MaxY are.
    PixelBuffer buffer(CursorSide - 1, CursorSide - 1);
    for (int y = 0; y < CursorSide; ++y)
        for (int x = 0; x < CursorSide; ++x) {
            // For example, a 16 x 16 image (MaxX 15) keeps its own cells, and every cell with x or
            // y from 16 to 31 becomes TransparentColor with transparency 0.
            const bool inside = x <= info.MaxX && y <= info.MaxY;
            buffer.at(x, y, PixelSlab::ColourPlane) = inside ? slab.at(x, y, PixelSlab::ColourPlane) : TransparentColor;
            buffer.at(x, y, PixelSlab::TransparencyPlane) = inside ? slab.at(x, y, PixelSlab::TransparencyPlane) : 0;
        }
    ReduceBufferToDepth(buffer, depth);
    CopyBufferToSlab(buffer, slab, CursorSide - 1, CursorSide - 1);
    info.MaxX = CursorSide - 1;
    info.MaxY = CursorSide - 1;
    info.BitDepth = depth;
}

IconDocument AdaptedForAnimatedCursor(const IconDocument& document)
{
    IconDocument adapted = document;
    if (adapted.LastIcon < 0)
        return adapted;
    // An empty document has already been returned unchanged, so image 0 exists here and sets the
    // depth for all frames.
    const int16_t depth = adapted.Info(0).BitDepth;
    for (int image = 0; image <= adapted.LastIcon; ++image)
        AdaptImageForAnimatedCursor(adapted, image, depth);
    adapted.CurrentIcon = adapted.LastIcon;
    return adapted;
}

IconDocument AdaptedForCursor(const IconDocument& document)
{
    IconDocument adapted = document;
    while (adapted.LastIcon > 0)
        adapted.DeleteImage(adapted.LastIcon);
    adapted.CurrentIcon = 0;
    return adapted;
}

} // namespace glimworth
