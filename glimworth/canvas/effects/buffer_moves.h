#pragma once
#include "glimworth/document/selection.h"

namespace glimworth {

// Moves of a two-plane buffer that change no value: both planes move alike
// and special colours travel with their cells.

// new(x, y) = old(last - x, y).
void MirrorColumns(PixelBuffer& buffer);
// new(x, y) = old(x, last - y).
void MirrorRows(PixelBuffer& buffer);

enum class QuarterTurn { Clockwise, CounterClockwise };

// The buffer turned by a quarter on the screen: a W x H buffer gives an
// H x W one. Clockwise new(x, y) = old(y, lastRow - x); counter-clockwise
// new(x, y) = old(lastColumn - y, x).
PixelBuffer TurnedBuffer(const PixelBuffer& buffer, QuarterTurn turn);

// A picture placed at the top left of a frame of columns 0..maxX and rows
// 0..maxY: what falls outside the frame is cut off, and frame cells that
// the picture does not cover are TransparentColor.
PixelBuffer FramedBuffer(const PixelBuffer& picture, int maxX, int maxY);

enum class NudgeDirection { Left, Right, Up, Down };

// Moves every cell one place, cyclically: the line pushed out re-enters on
// the opposite side. A buffer one cell wide (left, right) or high (up, down)
// stays as it is.
void NudgeBuffer(PixelBuffer& buffer, NudgeDirection direction);

} // namespace glimworth
