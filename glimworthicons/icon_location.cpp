#include "glimworthicons/icon_location.h"

#include <charconv>

namespace glimworth::icons {

std::optional<int64_t> WholeNumber(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const char* begin = text.data() + first;
    if (*begin == '+' && end - first > 1 && begin[1] != '-')
        ++begin; // from_chars takes a minus sign only
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, text.data() + end, value);
    if (error != std::errc() || stop != text.data() + end)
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
