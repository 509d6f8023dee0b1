/*
 * Builds the status bar's description of a colour from the current image's depth.
 */
#include "glimworth/canvas/colours/status_text.h"

#include "glimworth/canvas/colours/standard_color_names.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

std::string StatusText(const IconDocument& document, int32_t color, int32_t transparency)
{
    // Special colours are tested before the depth, so they read the same on every image.
    if (color == TransparentColor)
        return GetLangString("Constants", "Transparent", "Transparent");
    if (color == InverseColor)
        return GetLangString("Constants", "Inverted", "Inverted");
    const int depth = document.CurrentDepth();
    const int red = GetRed(color);
    const int green = GetGreen(color);
    const int blue = GetBlue(color);
    if (depth == 1 || depth == 4)
        return Convert16toName(red, green, blue).value_or("");
    std::string text = "R " + std::to_string(red) + ", G " + std::to_string(green) + ", B " + std::to_string(blue);
    if (transparency != TransparentColor && depth == 32)
        text += ", A " + std::to_string(transparency);
    return text;
}

} // namespace glimworth
