/*
 * Converts between registry icon locations and their file and index. It rests on WholeNumber,
 * which accepts only a whole signed integer once the surrounding blanks are trimmed.
 */
#include "glimworthicons/icon_location.h"

#include <charconv>

#include "glimworth/services/text_procedures.h"

namespace glimworth::icons {

std::optional<int64_t> WholeNumber(const std::string& text)
{
    const std::string number = TrimSpaces(text);
    const char* begin = number.data();
    const char* end = begin + number.size();
    // Example: "+5" skips the plus and reads 5. In "+-5" the plus is kept, so from_chars fails at
    // it and the text is refused.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-')
        ++begin; // from_chars takes a minus sign only
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Overflow, trailing text and the empty text all end here.
    if (number.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

IconLocation ParseIconLocation(const std::string& location)
{
    const std::size_t comma = location.rfind(',');
    if (comma != std::string::npos)
        if (const std::optional<int64_t> index = WholeNumber(location.substr(comma + 1)))
            return {location.substr(0, comma), *index};
    return {location, 0};
}

std::string FormatIconLocation(const IconLocation& location)
{
    return location.File + "," + std::to_string(location.Index);
}

} // namespace glimworth::icons
