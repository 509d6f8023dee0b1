#pragma once
#include <cmath>

namespace glimworth {

// The editor's arithmetic rounds the way its stored numbers and worked
// examples expect: a conversion to a whole number rounds halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), IntFloor rounds down and
// FixTruncate rounds toward zero. Every conversion uses these, never a cast.

// The default floating-point rounding mode, which the program never changes,
// rounds halves to even.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

inline int RoundHalfEvenToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

inline double IntFloor(double value) { return std::floor(value); }

inline double FixTruncate(double value) { return std::trunc(value); }

} // namespace glimworth
