/*
 * Turns a value box's text into a slider value, and decides what a box shows after an entry that
 * is not an integer, falling back to the colour recorded in the fore swatch.
 */
#include "glimworth/canvas/colours/colour_value_boxes.h"

#include <algorithm>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

std::optional<int> ValueBoxSliderValue(const std::string& text)
{
    if (!IsValidInteger(text))
        return std::nullopt;
    const double value = *ReadNumber(text);
    // The range test runs on the unrounded number, so 255.7 passes and rounds to 256 before min
    // holds it to 255, while 256 itself is rejected.
    if (value < 0 || value >= 256)
        return std::nullopt;
    return std::min(RoundHalfEvenToInt(value), 255);
}

std::optional<std::string> RepairedValueBoxText(const ColourPanelState& panel, ColourChannel channel,
                                                const std::string& text)
{
    if (IsValidInteger(text))
        return std::nullopt;
    const int32_t recorded = panel.Fore.Tag;
    switch (channel) {
    case ColourChannel::Red: return std::to_string(GetRed(recorded));
    case ColourChannel::Green: return std::to_string(GetGreen(recorded));
    case ColourChannel::Blue: return std::to_string(GetBlue(recorded));
    case ColourChannel::Alpha: break;
    }
    return "255";
}

} // namespace glimworth
