#pragma once
#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// An image's area, both planes, as a buffer of its size.
[[nodiscard]] PixelBuffer ImageBuffer(const IconDocument& document, int image);

// Writes a buffer into an image's area, as far as both reach; the rest of the
// image's slab is not touched.
void WriteImageBuffer(IconDocument& document, int image, const PixelBuffer& buffer);

// The source image resampled to the target's size (a source one pixel wide
// or high is stretched like any other) and reduced to the target's depth (at
// 24 bits as at 8: one-bit transparency), written into the target's area.
// The target keeps its record. False, changing nothing, when the buffer
// could not be resampled.
bool CopyImageInto(IconDocument& document, int source, int target);

} // namespace glimworth
