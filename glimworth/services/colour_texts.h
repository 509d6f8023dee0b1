#pragma once
#include <cstdint>
#include <string>

namespace glimworth {

// A colour as "#RRGGBB": its three low bytes, red first, each as two
// upper-case hexadecimal digits. Special colours give the bytes of their
// negative value (TransparentColor -8 reads "#F8FFFF").
std::string ColorHexText(int32_t color);

// A colour as signed decimal text: "16777215" for white, "-8" for
// TransparentColor.
std::string ColorLongText(int32_t color);

} // namespace glimworth
