#pragma once
#include <algorithm>
#include <cstdint>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

// How the resize and the rotation read the cells of a two-plane buffer.

// TransparentColor, and any special colour but InverseColor, leaves its cell
// without a pixel.
constexpr bool IsClearCell(int32_t color) { return IsSpecialColor(color) && color != InverseColor; }

// The transparency a cell lends to interpolation: fully transparent (255)
// for a cell without a pixel, so that its neighbours fade out rather than
// turn opaque.
inline int SampledTransparency(const PixelBuffer& buffer, int x, int y)
{
    if (IsClearCell(buffer.at(x, y, PixelSlab::ColourPlane)))
        return 255;
    return std::clamp(buffer.at(x, y, PixelSlab::TransparencyPlane), 0, 255);
}

} // namespace glimworth
