#pragma once
#include <optional>
#include <string>

#include "glimworth/canvas/colours/colour_panel_state.h"

namespace glimworth {

// The rules of the value boxes beside the red, green, blue and alpha sliders.

// The value a box's text moves its slider to: a number that reads as a 16-bit
// integer and lies in 0 <= v < 256, rounded halves-to-even and held to 255
// (255.5 up to 256 would round past the slider). std::nullopt: the text is
// ignored and stays in the box.
std::optional<int> ValueBoxSliderValue(const std::string& text);

// The text a box takes when it loses the focus: a text that is no integer is
// replaced by the channel of the colour recorded in the fore swatch ("255"
// for alpha); std::nullopt keeps the text, even a number outside 0..255.
std::optional<std::string> RepairedValueBoxText(const ColourPanelState& panel, ColourChannel channel,
                                                const std::string& text);

} // namespace glimworth
