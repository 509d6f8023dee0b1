#pragma once
#include <string>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The display name of a bit depth ("Monochrome", "16 Colors", "256 Colors",
// "True Color", "Alpha"); empty for any other value.
std::string GetDepthName(int depth);

// An image's size as the editor writes it: "48 x 48".
std::string ImageSizeText(const IconImageInfo& info);

} // namespace glimworth
