/*
 * Reads the Pick Color dialog's hexadecimal, decimal and channel texts as 32-bit colour values,
 * and makes channel texts from a value. Dec reads hex digits. HexToLong sums the Dec values of
 * two-character pieces of a "#RRGGBB" text. ApplyChannelTexts rewrites the three channel boxes in
 * place before building the colour from them.
 */
#include "glimworth/dialogs/typed_colour_values.h"

#include <cmath>
#include <limits>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {
constexpr int64_t LongMax = std::numeric_limits<int32_t>::max();
constexpr int64_t LongMin = std::numeric_limits<int32_t>::min();
} // namespace

int32_t Dec(const std::string& text)
{
    if (text.size() >= 256)
        return 0;
    int64_t value = 0;
    for (const char c : text) {
        // Only a to f are folded to upper case; any other letter fails the digit lookup.
        const char upper = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
        const std::size_t digit = std::string_view("0123456789ABCDEF").find(upper);
        if (digit == std::string_view::npos)
            return 0;
        value = value * 16 + static_cast<int64_t>(digit);
        // Checking after each digit keeps the value within LongMax * 16 + 15, well inside 64 bits.
        if (value > LongMax)
            return 0;
    }
    return static_cast<int32_t>(value);
}

int32_t HexToLong(std::string text)
{
    if (!text.empty() && text.front() == '#')
        text.erase(0, 1);
    text = UpperCase(text);
    int64_t sum = 0;
    int64_t weight = 1;
    // Example: "#0080FF" gives pieces 00, 80 and FF, so 0 + 128 * 256 + 255 * 65536 = 16744448. A
    // text of odd length ends with a one-character piece.
    for (std::size_t start = 0; start < text.size(); start += 2) {
        const int32_t piece = Dec(text.substr(start, 2));
        // weight stops growing after 256^4 exceeds LongMax, so it cannot overflow. Any nonzero
        // piece at that weight would pass the range anyway.
        if (piece != 0 && weight > LongMax)
            return 0;
        sum += piece * weight;
        if (sum > LongMax)
            return 0;
        if (weight <= LongMax)
            weight *= 256;
    }
    return static_cast<int32_t>(sum);
}

int32_t ApplyChannelTexts(std::array<std::string, 3>& texts)
{
    // The passes run in order. The later ones dereference ReadNumber, which relies on this pass
    // leaving only texts that IsValidInteger accepts.
    for (std::string& text : texts)
        if (!IsValidInteger(text))
            text = "0";
    for (std::string& text : texts)
        if (*ReadNumber(text) > 255)
            text = "255";
    for (std::string& text : texts)
        if (*ReadNumber(text) < 0)
            text = "0";
    int channels[3];
    for (int i = 0; i < 3; ++i)
        channels[i] = RoundHalfEvenToInt(*ReadNumber(texts[static_cast<std::size_t>(i)]));
    return RGB(channels[0], channels[1], channels[2]);
}

std::optional<int32_t> LongBoxValue(const std::string& text)
{
    const std::optional<double> number = ReadNumber(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    const double rounded = RoundHalfEven(*number);
    // The range is checked after rounding, so 2147483647.4 rounds down and passes.
    if (rounded < static_cast<double>(LongMin) || rounded > static_cast<double>(LongMax))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

std::array<std::string, 3> ChannelTextsOf(int32_t value)
{
    return {std::to_string(GetRed(value)), std::to_string(GetGreen(value)), std::to_string(GetBlue(value))};
}

} // namespace glimworth
