#pragma once
#include <string>

namespace glimworth {

// The single lookup of every user-visible text: a section ("Messages",
// "Constants" or a window's name), a key, and the English text. There is no
// language data yet, so the English text is what is shown; the section and key
// keep every text findable for a translation.
inline std::string GetLangString(const std::string& /*section*/, const std::string& /*key*/, const std::string& defaultText)
{
    return defaultText;
}

} // namespace glimworth
