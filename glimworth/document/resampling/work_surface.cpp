/*
 * Builds and clears work surfaces. A negative size is taken as zero, which gives an empty surface
 * whose every read is NoPixel.
 */
#include "glimworth/document/resampling/work_surface.h"

#include <algorithm>

namespace glimworth {

WorkSurface::WorkSurface(int width, int height, int32_t background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), background_(background),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background)
{
}

void WorkSurface::Clear(int32_t background)
{
    background_ = background;
    std::fill(pixels_.begin(), pixels_.end(), background);
}

} // namespace glimworth
