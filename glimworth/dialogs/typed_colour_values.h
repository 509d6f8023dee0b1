#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace glimworth {

// How the Pick Color dialog reads colours typed into its boxes.

// The value of a text of hexadecimal digits (either case); 0 for an empty
// text, a text with any other character, a text of 256 characters or more,
// or a value beyond the signed 32-bit range.
int32_t Dec(const std::string& text);

// A colour typed as "#RRGGBB" (the "#" may be left out): the text is cut
// into pieces of two characters from the left, piece k adding its value
// times 256^k. A piece that is no hexadecimal number counts 0; a sum beyond
// the signed 32-bit range gives 0.
int32_t HexToLong(std::string text);

// The red, green and blue boxes applied: a text that is no 16-bit integer
// becomes "0", then a value above 255 becomes "255" and one below 0 "0";
// other texts stay (12.5 stays and counts as 12). Returns the colour of the
// three values, each rounded halves-to-even.
int32_t ApplyChannelTexts(std::array<std::string, 3>& texts);

// The decimal box's colour value: a number rounded to a whole one, within
// the signed 32-bit range; std::nullopt for anything else.
std::optional<int32_t> LongBoxValue(const std::string& text);

// The red, green and blue box texts of a value's bytes 0, 1 and 2 (two's
// complement: -1 gives 255, 255, 255).
std::array<std::string, 3> ChannelTextsOf(int32_t value);

} // namespace glimworth
