/*
 * Formats colour values as hexadecimal or decimal text.
 */
#include "glimworth/services/colour_texts.h"

#include <cstdio>

#include "glimworth/services/colour_procedures.h"

namespace glimworth {

std::string ColorHexText(int32_t color)
{
    // Eight bytes hold "#", six hexadecimal digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRed(color), GetGreen(color), GetBlue(color));
    return text;
}

std::string ColorLongText(int32_t color) { return std::to_string(color); }

} // namespace glimworth
