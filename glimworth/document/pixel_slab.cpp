#include "glimworth/document/pixel_slab.h"

#include <algorithm>

namespace glimworth {

void PixelSlab::fillPlane(int plane, int32_t value)
{
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(0, 0, plane));
    std::fill(first, first + Side * Side, value);
}

} // namespace glimworth
