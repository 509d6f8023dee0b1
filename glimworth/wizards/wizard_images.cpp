/*
 * Copies a wizard's pixel buffers into images of the icon document and tidies those images
 * afterwards. PutBufferIntoImage is the only writer of buffers. ReduceImageColours copies the
 * image out, reduces it by depth and writes it back at (0, 0). NormaliseTransparentCells rewrites
 * cells in place. Info(index) gives MaxX and MaxY as last indices, not sizes.
 */
#include "glimworth/wizards/wizard_images.h"

#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/image_set/image_buffer.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {
constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
} // namespace

void PutBufferIntoImage(IconDocument& document, int index, const PixelBuffer& buffer, int offX, int offY)
{
    const IconImageInfo& info = document.Info(index);
    for (int y = 0; y <= buffer.MaxY(); ++y)
        for (int x = 0; x <= buffer.MaxX(); ++x) {
            const int imageX = offX + x;
            const int imageY = offY + y;
            // Example: a 48-wide buffer placed at offX = -8 into a 32-wide image (MaxX 31) skips
            // buffer columns 0 to 7 and 40 to 47, so a negative offset crops instead of wrapping.
            if (imageX < 0 || imageY < 0 || imageX > info.MaxX || imageY > info.MaxY)
                continue;
            for (int plane : {ColourPlane, TransparencyPlane})
                document.Pixel(index, imageX, imageY, plane) = buffer.at(x, y, plane);
        }
}

void ReduceImageColours(IconDocument& document, int index)
{
    const int16_t depth = document.Info(index).BitDepth;
    // Other depths return before any copy, so the image is left untouched.
    if (depth != 4 && depth != 8)
        return;
    PixelBuffer buffer = ImageBuffer(document, index);
    if (depth == 4)
        ReduceBufferTo16Colors(buffer);
    else
        ReduceBufferTo256Colors(buffer);
    PutBufferIntoImage(document, index, buffer, 0, 0);
}

void NormaliseTransparentCells(IconDocument& document, int index)
{
    const IconImageInfo& info = document.Info(index);
    for (int y = 0; y <= info.MaxY; ++y)
        for (int x = 0; x <= info.MaxX; ++x)
            if (IsFullyTransparent(document.Pixel(index, x, y, ColourPlane),
                                   document.Pixel(index, x, y, TransparencyPlane))) {
                document.Pixel(index, x, y, ColourPlane) = TransparentColor;
                document.Pixel(index, x, y, TransparencyPlane) = 0;
            }
}

} // namespace glimworth
