/*
 * Whole-colour arithmetic on RGB values built from the channel getters: inversion channel by
 * channel, and a rounded weighted blend.
 */
#include "glimworth/document/color_functions.h"

#include <algorithm>
#include <cmath>

#include "glimworth/document/special_colors.h"

namespace glimworth {

int32_t InvertColor(int32_t color)
{
    return RGB(255 - GetRed(color), 255 - GetGreen(color), 255 - GetBlue(color));
}

int32_t BlendColors(int32_t color1, int32_t color2, int32_t weight)
{
    weight = std::clamp(weight, 0, 255);
    if (weight == 1)
        weight = 0;
    if (color2 == TransparentColor || color2 == InverseColor)
        return 0;
    // With channels 200 and 100 at weight 128: 100 / 255 * 128 = 50.2, rounded to 50, giving 150.
    const auto channel = [weight](int c1, int c2) {
        // nearbyint rounds halves to even in the default rounding mode.
        return c1 - static_cast<int>(std::nearbyint((c1 - c2) / 255.0 * weight));
    };
    return RGB(channel(GetRed(color1), GetRed(color2)), channel(GetGreen(color1), GetGreen(color2)),
               channel(GetBlue(color1), GetBlue(color2)));
}

} // namespace glimworth
