#pragma once
#include "glimworth/document/icon_document.h"

namespace glimworth {

// A 4-bit image holding a colour outside the standard 16-colour palette could
// not be written back as it is, so it becomes an 8-bit image. True when any
// image changed (the caller then shows the notice once for the file).
bool Check16ColorImages(IconDocument& document);

} // namespace glimworth
