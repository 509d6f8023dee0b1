#pragma once
#include "glimworth/document/selection.h"

namespace glimworth {

// The three neighbourhood filters of the Effects menu. The neighbourhood of
// a cell is the 3 x 3 block around it without its lower-left corner: eight
// cells, the cell itself among them. Only cells 2..last - 1 of each axis are
// filtered (a buffer of fewer than four columns or rows stays as it is), and
// cells are visited column by column with each result written at once, so a
// cell already sees the new values of the column before it and of the cell
// above. Cells holding a special colour keep it and count as white (colour)
// or fully transparent (transparency) for their neighbours.

// Each visible cell becomes the mean of its neighbourhood's colours.
void BlurBuffer(PixelBuffer& buffer);

// Each visible cell weighs itself 22/8 against -2/8 for each other cell of
// its neighbourhood; a flat area stays as it is.
void SharpenBuffer(PixelBuffer& buffer);

// The transparency plane: each cell but a screen-inverse one takes the mean
// of its neighbourhood's transparencies. A mean of 255 makes the cell
// TransparentColor; a transparent cell whose mean falls below 255 becomes
// visible again in the colour FindColor gives it.
void SmoothAlphaBuffer(PixelBuffer& buffer);

} // namespace glimworth
