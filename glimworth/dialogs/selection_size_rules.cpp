/*
 * Checks and converts the texts of the Resize Selection and Rotate Selection boxes. Each function
 * reads its text with ReadNumber. A resize value is judged after rounding halves to even, and a
 * rotate angle before any rounding. Unit changes and new last indices round their results down,
 * and text that reads as no number counts as 0 in them.
 */
#include "glimworth/dialogs/selection_size_rules.h"

#include <algorithm>
#include <optional>

#include "glimworth/services/format_request.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int MinResize = 1;
constexpr int MaxResize = 500;
constexpr int MaxAngle = 359;

double NumberOrZero(const std::string& text) { return ReadNumber(text).value_or(0); }

} // namespace

bool IsResizeValue(const std::string& text)
{
    const std::optional<double> number = ReadNumber(text);
    if (!number || !IsValidInteger(*number))
        return false;
    // Rounding comes after the integer check, so 0.6 rounds to 1 and passes, while 0.5 rounds to 0
    // and fails.
    const double rounded = RoundHalfEven(*number);
    return rounded >= MinResize && rounded <= MaxResize;
}

int PercentToPixels(const std::string& text, int cells)
{
    // Example: "50" percent of 33 cells is 16.5, rounded down to 16.
    return static_cast<int>(IntFloor(NumberOrZero(text) / 100 * cells));
}

int PixelsToPercent(const std::string& text, int cells)
{
    // Example: "16" pixels of 33 cells is 48.48 percent, rounded down to 48.
    return static_cast<int>(IntFloor(NumberOrZero(text) / cells * 100));
}

int16_t ResizedLastIndex(const std::string& text, bool percent, int cells)
{
    const double value = NumberOrZero(text);
    // Pixels: "10" gives last index 9. Percent: "50" of 33 cells gives 15.5, rounded down to 15.
    // The clamp then raises 0 or a negative result to 1.
    const double last = IntFloor(percent ? value / 100 * cells - 1 : value - 1);
    return static_cast<int16_t>(std::clamp(last, 1.0, static_cast<double>(INT16_MAX)));
}

bool IsRotateAngle(const std::string& text)
{
    const std::optional<double> number = ReadNumber(text);
    // The unrounded number is compared, so 359.4 fails even though it would round to 359.
    return number && IsValidInteger(*number) && *number >= 0 && *number <= MaxAngle;
}

double RotateAngleFor(const std::string& text)
{
    if (!IsRotateAngle(text))
        return DialogResults::NoRotation;
    const double angle = *ReadNumber(text);
    // A typed 0 gives NoRotation, so the caller cannot tell it apart from text that is no angle.
    return angle == 0 ? DialogResults::NoRotation : angle;
}

} // namespace glimworth
