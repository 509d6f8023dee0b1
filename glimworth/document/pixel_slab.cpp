/*
 * Fills the top-left rectangle of both planes, row by row.
 */
#include "glimworth/document/pixel_slab.h"

#include <algorithm>

namespace glimworth {

void PixelSlab::fillRect(int maxX, int maxY, int32_t colour, int32_t transparency)
{
    if (maxX < 0)
        return;
    for (int y = 0; y <= maxY; ++y) {
        // x varies fastest in index, so one row of a plane is contiguous.
        std::fill_n(&at(0, y, ColourPlane), maxX + 1, colour);
        std::fill_n(&at(0, y, TransparencyPlane), maxX + 1, transparency);
    }
}

} // namespace glimworth
