#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The status-bar description of a colour on the current image: "Transparent",
// "Inverted", or "R 255, G 128, B 0", followed by ", A " and the
// transparency on a 32-bit image. On 1- and 4-bit images the standard
// colour's name stands in place of the channels (empty for any other
// colour). Callers with no transparency to show pass TransparentColor.
std::string StatusText(const IconDocument& document, int32_t color, int32_t transparency);

} // namespace glimworth
