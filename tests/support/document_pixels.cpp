/*
 * Turns a document image into RGBA bytes the way a viewer shows it, and compares two such images
 * by visible pixels only. It also copies the part of a pixel slab that an undo snapshot covers.
 */
#include "support/document_pixels.h"

#include "glimworth/services/special_colors.h"

namespace glimworth::test {

RgbaImage DocumentImageAsRgba(const IconDocument& document, int index)
{
    const IconImageInfo& info = document.Info(index);
    RgbaImage image{info.Width(), info.Height(), {}};
    // Four bytes per pixel, row by row, with x running fastest, as RgbaImage::at reads them back.
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height * 4);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            // Plane 0 keeps red in the lowest byte, then green, then blue: 0x332211 gives red
            // 0x11, green 0x22, blue 0x33.
            const int32_t colour = document.Pixel(index, x, y, 0);
            const bool special = IsSpecialColor(colour);
            image.Pixels.push_back(special ? 0 : static_cast<uint8_t>(colour & 255));
            image.Pixels.push_back(special ? 0 : static_cast<uint8_t>((colour >> 8) & 255));
            image.Pixels.push_back(special ? 0 : static_cast<uint8_t>((colour >> 16) & 255));
            // Plane 1 is inverted into alpha: a plane value of 0 gives alpha 255 and 255 gives 0.
            // Special colours get zero in all four bytes.
            image.Pixels.push_back(special ? 0 : static_cast<uint8_t>(255 - document.Pixel(index, x, y, 1)));
        }
    return image;
}

bool SameVisiblePixel(const uint8_t* a, const uint8_t* b)
{
    // Alpha must always match; colour counts only when alpha is non-zero, so (5,6,7,0) equals
    // (0,0,0,0) but (5,6,7,1) does not equal (0,0,0,1).
    return a[3] == b[3] && (a[3] == 0 || (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]));
}

::testing::AssertionResult SameVisiblePixels(const RgbaImage& ours, const RgbaImage& peer)
{
    // A size mismatch is reported before any pixel is looked at, so the loop never indexes past
    // the smaller image.
    if (ours.Width != peer.Width || ours.Height != peer.Height)
        return ::testing::AssertionFailure() << "size " << ours.Width << "x" << ours.Height << ", peer " << peer.Width
                                             << "x" << peer.Height;
    for (int y = 0; y < ours.Height; ++y)
        for (int x = 0; x < ours.Width; ++x) {
            const uint8_t* a = ours.at(x, y);
            const uint8_t* b = peer.at(x, y);
            // Stops at the first differing pixel and reports its position and both RGBA values.
            if (!SameVisiblePixel(a, b))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") rgba " << int(a[0]) << "," << int(a[1]) << "," << int(a[2])
                       << "," << int(a[3]) << ", peer " << int(b[0]) << "," << int(b[1]) << "," << int(b[2]) << ","
                       << int(b[3]);
        }
    return ::testing::AssertionSuccess();
}

PixelBuffer SlabRectangle(const PixelSlab& slab, int maxX, int maxY)
{
    // The bounds are inclusive: maxX 3 copies columns 0 to 3, four in all. The buffer is built
    // from the same two maxima.
    PixelBuffer rectangle(maxX, maxY);
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= maxY; ++y)
            for (int x = 0; x <= maxX; ++x)
                rectangle.at(x, y, plane) = slab.at(x, y, plane);
    return rectangle;
}

} // namespace glimworth::test
