#include "glimworth/services/scale_to_fit.h"

#include <algorithm>
#include <limits>

#include "glimworth/services/vb_rounding.h"

namespace glimworth {
namespace {

// Scales side by the smaller of its own exact percentage and the other side's
// rounded one.
int16_t ScaleSide(double side, double otherSide, double box)
{
    if (!(side > 0) || !(otherSide > 0) || !(box > 0)) // NaN too
        return 0;
    const double own = box / side * 100;
    const double other = RoundHalfEven(box / otherSide * 100);
    const double scaled = RoundHalfEven(std::min(own, other) / 100 * side);
    return static_cast<int16_t>(std::min<double>(scaled, std::numeric_limits<int16_t>::max()));
}

} // namespace

int16_t ScaleWidthToFit(double width, double height, double box) { return ScaleSide(width, height, box); }

int16_t ScaleHeightToFit(double width, double height, double box) { return ScaleSide(height, width, box); }

} // namespace glimworth
