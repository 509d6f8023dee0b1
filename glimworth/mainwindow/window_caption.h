#pragma once
#include <string>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// "name.ico - Tarnwick Glimworth" for a document bound to a file (the part of
// its path after the last separator), "untitled - Tarnwick Glimworth" otherwise.
[[nodiscard]] std::string WindowCaption(const IconDocument& document);

} // namespace glimworth
