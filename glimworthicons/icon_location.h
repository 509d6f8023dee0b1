#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace glimworth::icons {

// The value of a text that is a whole number (blanks around it allowed);
// std::nullopt for any other text, the empty text included.
std::optional<int64_t> WholeNumber(const std::string& text);

// An icon location split into its file and the icon's index in it.
struct IconLocation {
    std::string File;
    int64_t Index = 0;
};

// "file,index": the index is the whole number behind the last comma, so a
// file whose path holds a comma keeps it. Without such a number the whole
// text is the file and the index is 0.
IconLocation ParseIconLocation(const std::string& location);

// The location as the registry keeps it: the file, a comma and the index.
std::string FormatIconLocation(const IconLocation& location);

} // namespace glimworth::icons
