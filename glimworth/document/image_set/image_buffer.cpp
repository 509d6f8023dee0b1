#include "glimworth/document/image_set/image_buffer.h"

#include <algorithm>

#include "glimworth/canvas/resize_selection.h"
#include "glimworth/document/icon_conversions.h"

namespace glimworth {

PixelBuffer ImageBuffer(const IconDocument& document, int image)
{
    const IconImageInfo& info = document.Info(image);
    PixelBuffer buffer(info.MaxX, info.MaxY);
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= info.MaxY; ++y)
            for (int x = 0; x <= info.MaxX; ++x)
                buffer.at(x, y, plane) = document.Pixel(image, x, y, plane);
    return buffer;
}

void WriteImageBuffer(IconDocument& document, int image, const PixelBuffer& buffer)
{
    const IconImageInfo& info = document.Info(image);
    const int lastX = std::min<int>(info.MaxX, buffer.MaxX());
    const int lastY = std::min<int>(info.MaxY, buffer.MaxY());
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= lastY; ++y)
            for (int x = 0; x <= lastX; ++x)
                document.Pixel(image, x, y, plane) = buffer.at(x, y, plane);
}

bool CopyImageInto(IconDocument& document, int source, int target)
{
    PixelBuffer buffer = ImageBuffer(document, source);
    const IconImageInfo& info = document.Info(target);
    if (!ResizeBuffer(buffer, info.MaxX, info.MaxY))
        return false;
    ReduceBufferToDepth(buffer, info.BitDepth);
    WriteImageBuffer(document, target, buffer);
    return true;
}

} // namespace glimworth
