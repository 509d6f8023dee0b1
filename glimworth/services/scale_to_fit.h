#pragma once
#include <cstdint>

namespace glimworth {

// The size of a width x height picture scaled to fit a box x box square,
// keeping its proportions; smaller pictures are enlarged. Each side is scaled
// by the smaller of the two percentages, where the other side's percentage is
// first rounded to a whole percent: 300 x 200 in 128 gives 128 x 86. 0 when a
// size is not positive.
int16_t ScaleWidthToFit(double width, double height, double box);
int16_t ScaleHeightToFit(double width, double height, double box);

} // namespace glimworth
