/*
 * Builds the colour text for the status bar. Special colours are tested first, then the current
 * image's depth chooses between a standard colour name and channel numbers. With no image the
 * depth counts as 0, which gives the channel form without alpha.
 */
#include "glimworth/canvas/status_text.h"

#include "glimworth/document/standard_palette.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
// The names of Standard16Colors, in its order.
constexpr const char* StandardColorNames[] = {
    "Black", "White", "Grey", "Dark Grey", "Red",  "Maroon", "Yellow",  "Olive",
    "Lime",  "Green", "Aqua", "Teal",      "Blue", "Navy",   "Fuchisa", "Purple",
};
// Equal lengths let one index serve both the names and the palette.
static_assert(std::size(StandardColorNames) == Standard16Colors.size());
} // namespace

std::string Convert16toName(int red, int green, int blue)
{
    // This is a linear search on exact red, green and blue; the first matching entry gives the
    // name.
    for (std::size_t i = 0; i < Standard16Colors.size(); ++i) {
        const int32_t standard = Standard16Colors[i];
        if (GetRed(standard) == red && GetGreen(standard) == green && GetBlue(standard) == blue)
            return GetLangString("Constants", StandardColorNames[i], StandardColorNames[i]);
    }
    // A colour with no exact match gives an empty string.
    return "";
}

std::string StatusText(const IconDocument& document, int32_t color, int32_t transparency)
{
    if (color == TransparentColor)
        return GetLangString("Constants", "Transparent", "Transparent");
    // Both special values are tested before any channel is split off, so they never show as
    // numbers.
    if (color == InverseColor)
        return GetLangString("Constants", "Inverted", "Inverted");
    const int depth = document.HasImage(document.CurrentIcon) ? document.Info(document.CurrentIcon).BitDepth : 0;
    const int red = GetRed(color);
    const int green = GetGreen(color);
    const int blue = GetBlue(color);
    if (depth == 1 || depth == 4)
        return Convert16toName(red, green, blue);
    std::string text = "R " + std::to_string(red) + ", G " + std::to_string(green) + ", B " + std::to_string(blue);
    // E.g. colour 255,128,0 with transparency 40 on a 32-bit image gives "R 255, G 128, B 0, A
    // 40".
    if (transparency != TransparentColor && depth == 32)
        text += ", A " + std::to_string(transparency);
    return text;
}

} // namespace glimworth
