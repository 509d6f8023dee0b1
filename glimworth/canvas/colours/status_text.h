#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// How the status bar describes a colour of the current image: "Transparent",
// "Inverted", or "R 255, G 128, B 0", followed by ", A " and the stored
// transparency on 32-bit images unless transparency is TransparentColor
// (callers pass that when they have no transparency to show). On 1- and 4-bit
// images the standard colour's name stands instead of the channels.
std::string StatusText(const IconDocument& document, int32_t color, int32_t transparency);

} // namespace glimworth
