#pragma once
#include <cstdint>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Paints the region of the current image that holds the start cell's colour
// and transparency (both planes exactly equal) and is connected to it across
// cell edges, not corners. Nothing happens when the start cell is not a cell
// of the image.
void FillArea(IconDocument& document, int x, int y, int32_t color, int32_t transparency);

} // namespace glimworth
