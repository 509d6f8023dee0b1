#include "glimworth/services/text_procedures.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "glimworth/services/vb_rounding.h"

namespace glimworth {
namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::size_t FindText(const std::string& text, const std::string& find, std::size_t from, TextCompare compare)
{
    if (compare == TextCompare::Exact)
        return text.find(find, from);
    // A first character that has no case is sought by the library's own search.
    const bool caseless = !find.empty() && FoldCase(find[0]) == find[0] && (find[0] < 'a' || find[0] > 'z');
    for (std::size_t i = from; i + find.size() <= text.size(); ++i) {
        if (caseless) {
            i = text.find(find[0], i);
            if (i == std::string::npos || i + find.size() > text.size())
                break;
        }
        std::size_t k = 0;
        while (k < find.size() && FoldCase(text[i + k]) == FoldCase(find[k]))
            ++k;
        if (k == find.size())
            return i;
    }
    return std::string::npos;
}

std::string ReplaceText(const std::string& text, const std::string& find, const std::string& with, int start, int count,
                        TextCompare compare)
{
    if (find.empty())
        return text;
    // Built piece by piece from the original: the search goes on after each
    // match, so the text after it is the original's, and a text of many
    // matches costs one pass rather than one shift of its tail per match.
    std::string result;
    std::size_t copied = 0;
    std::size_t from = start > 1 ? static_cast<std::size_t>(start - 1) : 0;
    for (int done = 0; count < 0 || done < count; ++done) {
        const std::size_t at = FindText(text, find, from, compare);
        if (at == std::string::npos)
            break;
        result.append(text, copied, at - copied);
        result += with;
        copied = from = at + find.size();
    }
    result.append(text, copied);
    return result;
}

bool IsValidInteger(double value)
{
    if (!std::isfinite(value))
        return false;
    const double rounded = RoundHalfEven(value);
    return rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max();
}

std::string UpperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string TrimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<double> ReadNumber(const std::string& text)
{
    std::string number = TrimBlanks(text);
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    // Plain decimal notation only: from_chars would also take "inf" and "nan".
    if (number.empty() || number.find_first_not_of("0123456789.eE-+") != std::string::npos)
        return std::nullopt;
    double parsed = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, parsed);
    if (error != std::errc() || stop != end || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

bool IsValidInteger(const std::string& value)
{
    const std::optional<double> number = ReadNumber(value);
    return number && IsValidInteger(*number);
}

} // namespace glimworth
