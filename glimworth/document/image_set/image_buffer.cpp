/*
 * Moves an image's pixels between the document's per-image slab and a PixelBuffer sized by the
 * image's record. It also copies one image into another by resampling the source buffer to the
 * target's size and reducing it to the target's depth before writing it back.
 */
#include "glimworth/document/image_set/image_buffer.h"

#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/document/slab_copy.h"

namespace glimworth {

PixelBuffer ImageBuffer(const IconDocument& document, int image)
{
    const IconImageInfo& info = document.Info(image);
    PixelBuffer buffer;
    CopySlabToBuffer(document.IconPixels[static_cast<std::size_t>(image)], info.MaxX, info.MaxY, buffer);
    return buffer;
}

void WriteImageBuffer(IconDocument& document, int image, const PixelBuffer& buffer)
{
    const IconImageInfo& info = document.Info(image);
    CopyBufferToSlab(buffer, document.IconPixels[static_cast<std::size_t>(image)], info.MaxX, info.MaxY);
}

bool CopyImageInto(IconDocument& document, int source, int target)
{
    PixelBuffer buffer = ImageBuffer(document, source);
    const IconImageInfo& info = document.Info(target);
    // Resampling runs before anything is written, so a failure returns while the target's slab is
    // still untouched.
    if (!ResizeBuffer(buffer, info.MaxX, info.MaxY))
        return false;
    ReduceBufferToDepth(buffer, info.BitDepth);
    WriteImageBuffer(document, target, buffer);
    return true;
}

} // namespace glimworth
