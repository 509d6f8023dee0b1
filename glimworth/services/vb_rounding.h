#pragma once
#include <cmath>

namespace glimworth {

// The editor's arithmetic rounds the way its stored numbers and worked
// examples expect: a conversion to a whole number rounds halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), IntFloor rounds down and
// FixTruncate rounds toward zero. Every conversion uses these, never a cast.

inline double RoundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

inline double IntFloor(double value) { return std::floor(value); }

inline double FixTruncate(double value) { return std::trunc(value); }

} // namespace glimworth
