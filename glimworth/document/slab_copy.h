#pragma once
#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// Copies between an image's rectangle in its slab and a buffer, both planes.

// The buffer becomes columns 0..maxX and rows 0..maxY of the slab, at that
// size; its memory is reused when it is large enough.
void CopySlabToBuffer(const PixelSlab& slab, int maxX, int maxY, PixelBuffer& buffer);

// Writes the buffer into columns 0..maxX and rows 0..maxY of the slab, as far
// as both reach; the rest of the slab is not touched.
void CopyBufferToSlab(const PixelBuffer& buffer, PixelSlab& slab, int maxX, int maxY);

} // namespace glimworth
