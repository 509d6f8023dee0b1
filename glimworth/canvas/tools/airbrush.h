#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Uniformly distributed numbers in [0, 1). The window seeds one from the clock.
using UniformRandom = std::function<double()>;

// One puff of the airbrush at (x, y): for every ring radius from sprayRadius
// (the size option's text, "4", "6" or "8") down to 0 and every one of 360
// whole-number angles (in radians), the point (x + k cos a, y - k sin a) is
// plotted with a chance of one in 33. The centre ring alone makes 360 tries,
// so the centre is practically always painted. Each try draws one number.
void DrawSpray(IconDocument& document, const std::string& sprayRadius, int x, int y, int32_t color,
               int32_t transparency, const UniformRandom& random);

} // namespace glimworth
