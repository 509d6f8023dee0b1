/*
 * Blends two colours channel by channel. The limited weight is written back through the reference,
 * so the caller sees the weight actually used.
 */
#include "glimworth/services/color_blend.h"

#include <algorithm>
#include <cmath>

#include "glimworth/document/special_colors.h"

namespace glimworth {

int32_t BlendColors(int32_t color1, int32_t color2, int32_t& weight)
{
    weight = std::clamp(weight, 0, 255);
    // Because 1 becomes 0, the smallest weight that changes a colour is 2/255.
    if (weight == 1)
        weight = 0;
    if (color2 == TransparentColor || color2 == InverseColor)
        return 0;
    const auto channel = [weight](int from, int to) {
        // nearbyint rounds halves to the even neighbour in the default mode.
        return from - static_cast<int>(std::nearbyint((from - to) / 255.0 * weight));
    };
    return RGB(channel(GetRed(color1), GetRed(color2)), channel(GetGreen(color1), GetGreen(color2)),
               channel(GetBlue(color1), GetBlue(color2)));
}

} // namespace glimworth
