#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/document/selection.h"

namespace glimworth {

// A colour to stand in for a transparent cell of a buffer, so that blending
// around it does not darken or whiten its neighbours: the colour of the
// nearest ordinary cell (one that holds no special colour) on the cell's row
// or column. Of equally near cells the first in the order right, down, left,
// up wins; white when the row and column hold no ordinary cell.
int32_t FindColor(const PixelBuffer& buffer, int x, int y);

// FindColor of every cell, column by column (index x * height + y), in time
// proportional to the buffer's size.
std::vector<int32_t> FindColors(const PixelBuffer& buffer);

} // namespace glimworth
