#include "glimworth/canvas/colours/standard_color_names.h"

#include "glimworth/document/standard_palette.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
// The lookup keys and English texts, in the order of Standard16Colors.
// "Fuchisa" is the key the translations use; it stays as spelled.
constexpr const char* StandardColorNames[] = {
    "Black", "White", "Grey",  "Dark Grey", "Red",  "Maroon", "Yellow",  "Olive",
    "Lime",  "Green", "Aqua",  "Teal",      "Blue", "Navy",   "Fuchisa", "Purple",
};
static_assert(std::size(StandardColorNames) == Standard16Colors.size());
} // namespace

std::optional<std::string> Convert16toName(int red, int green, int blue)
{
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
        return std::nullopt;
    const int32_t color = RGB(red, green, blue);
    for (std::size_t i = 0; i < Standard16Colors.size(); ++i)
        if (Standard16Colors[i] == color)
            return GetLangString("Constants", StandardColorNames[i], StandardColorNames[i]);
    return std::nullopt;
}

} // namespace glimworth
