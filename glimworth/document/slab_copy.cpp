/*
 * Copies the colour and transparency planes between a slab's top-left rectangle and a pixel
 * buffer, in either direction.
 */
#include "glimworth/document/slab_copy.h"

#include <algorithm>

namespace glimworth {

void CopySlabToBuffer(const PixelSlab& slab, int maxX, int maxY, PixelBuffer& buffer)
{
    // Sizing first makes every cell of the inclusive range exist, so maxX 15 and maxY 15 copy 16 x
    // 16 cells per plane.
    buffer.Reshape(maxX, maxY);
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= maxY; ++y)
            for (int x = 0; x <= maxX; ++x)
                buffer.at(x, y, plane) = slab.at(x, y, plane);
}

void CopyBufferToSlab(const PixelBuffer& buffer, PixelSlab& slab, int maxX, int maxY)
{
    // Clamped to the buffer: one with MaxX 15 writes columns 0..15 even when maxX is 31.
    const int lastX = std::min(maxX, buffer.MaxX());
    const int lastY = std::min(maxY, buffer.MaxY());
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= lastY; ++y)
            for (int x = 0; x <= lastX; ++x)
                slab.at(x, y, plane) = buffer.at(x, y, plane);
}

} // namespace glimworth
