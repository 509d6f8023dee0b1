#pragma once
#include <cstdint>
#include <string>

namespace glimworth {

// The rules of the Resize Selection and Rotate Selection dialogs, apart
// from their windows.

// A resize box's text: a number that rounds (halves to even) to a 16-bit
// integer in 1..500. 0.6 and 500.5 pass, 0.5 and 500.6 do not.
bool IsResizeValue(const std::string& text);

// A box's value when the unit changes, for a selection `cells` wide (or
// high): percent to pixels and back, rounded down. Text that is no number
// counts as 0.
int PercentToPixels(const std::string& text, int cells);
int PixelsToPercent(const std::string& text, int cells);

// The new last column (or row) for a box's text: in percent of `cells`, or
// in pixels; at least 1, so the smallest result is two cells, and at most
// the largest 16-bit value.
int16_t ResizedLastIndex(const std::string& text, bool percent, int cells);

// A rotate box's text: a number in 0..359 that rounds (halves to even) to a
// 16-bit integer. 45.5 passes, 359.4 and -1 do not.
bool IsRotateAngle(const std::string& text);

// The angle the dialog hands back for its box's text: the number typed, or
// the no-rotation value for 0 (and for text that is no angle).
double RotateAngleFor(const std::string& text);

} // namespace glimworth
