#pragma once
#include <string>

#include "glimworth/document/selection.h"

namespace glimworth {

// Puts a PNG file into the selection buffer through the 32-bit image object:
// colours not premultiplied, transparency 255 - alpha. False when the file
// does not load or is larger than an import may be; the caller reports it.
[[nodiscard]] bool ImportPNGFile(Selection& selection, const std::string& picturePath);

} // namespace glimworth
