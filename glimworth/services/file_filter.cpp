/*
 * Turns a dialog filter string into name-filter strings. Split breaks the filter at "|" into
 * description and pattern pairs, and breaks each pattern list at ";". TrimSpaces cleans each
 * pattern, and WithoutTrailingPatterns removes a closing "(...)" from the description before the
 * rebuilt list is added back.
 */
#include "glimworth/services/file_filter.h"

#include "glimworth/services/text_procedures.h"

namespace glimworth {
namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Each separator ends one part, so n separators give n+1 parts, empty ones included: "a||b"
    // gives "a", "", "b". The part after the last separator is pushed after the loop, so "" gives
    // one empty part.
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// "Icon Files (*.ico)" -> "Icon Files"
std::string WithoutTrailingPatterns(const std::string& description)
{
    const std::string trimmed = TrimRight(description);
    const auto open = trimmed.rfind('(');
    // The open == 0 check keeps a description that is nothing but a parenthesised group, which
    // would otherwise become empty.
    if (trimmed.empty() || trimmed.back() != ')' || open == std::string::npos || open == 0)
        return trimmed;
    return TrimRight(trimmed.substr(0, open));
}

} // namespace

std::vector<std::string> ConvertFileFilter(const std::string& filter)
{
    std::vector<std::string> converted;
    if (filter.empty())
        return converted;
    const auto parts = Split(filter, '|');
    // The i + 1 < size test skips an unpaired last part: "A|*.a|B" gives the parts A, *.a and B,
    // and only the A pair is converted.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& untrimmed : Split(parts[i + 1], ';')) {
            const std::string pattern = TrimSpaces(untrimmed);
            // Blank patterns, such as those left by ";;", are skipped. So "*.ico; ;*.*" becomes
            // "*.ico *".
            if (pattern.empty())
                continue;
            patterns += (patterns.empty() ? "" : " ") + (pattern == "*.*" ? std::string("*") : pattern);
        }
        converted.push_back(WithoutTrailingPatterns(parts[i]) + " (" + patterns + ")");
    }
    return converted;
}

} // namespace glimworth
