/*
 * Sprays random dots in rings around the pointer, sending each kept point through PlotPixel.
 */
#include "glimworth/canvas/tools/airbrush.h"

#include <cmath>

#include "glimworth/canvas/tools/pixel_plotting.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

void DrawSpray(IconDocument& document, const std::string& sprayRadius, int x, int y, int32_t color,
               int32_t transparency, const UniformRandom& random)
{
    // A size text that is not a whole number sprays nothing.
    if (!IsValidInteger(sprayRadius))
        return;
    const int radius = RoundHalfEvenToInt(*ReadNumber(sprayRadius));
    for (int k = radius; k >= 0; --k)
        for (int a = 1; a <= 360; ++a) {
            // Single precision, as the ring points were always worked out.
            const float cx = static_cast<float>(std::cos(a) * k + k);
            const float cy = static_cast<float>(k - k * std::sin(a));
            // random() * 33 truncates to one of 0..32 with equal chance, so only 2 keeps a try:
            // one in 33.
            if (static_cast<int>(random() * 33) != 2)
                continue;
            const int px = static_cast<int>(std::nearbyint(static_cast<float>(x) + cx - static_cast<float>(k)));
            const int py = static_cast<int>(std::nearbyint(static_cast<float>(y) + cy - static_cast<float>(k)));
            PlotPixel(document, px, py, color, transparency);
        }
}

} // namespace glimworth
