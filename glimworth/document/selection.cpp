/*
 * Sizes pixel buffers at two cells per position, one per plane, so bounds 0, 0 hold two values.
 * Resize zero-fills them; Reshape keeps whatever the vector already held.
 */
#include "glimworth/document/selection.h"

namespace glimworth {

void PixelBuffer::Resize(int maxX, int maxY)
{
    maxX_ = maxX;
    maxY_ = maxY;
    cells_.assign((static_cast<std::size_t>(maxX) + 1) * (static_cast<std::size_t>(maxY) + 1) * 2, 0);
}

void PixelBuffer::Reshape(int maxX, int maxY)
{
    maxX_ = maxX;
    maxY_ = maxY;
    cells_.resize((static_cast<std::size_t>(maxX) + 1) * (static_cast<std::size_t>(maxY) + 1) * 2);
}

void Selection::ResizeBuffer(int16_t maxX, int16_t maxY)
{
    SelPixels.Resize(maxX, maxY);
    SelMaxX = maxX;
    SelMaxY = maxY;
}

} // namespace glimworth
