#pragma once
#include <cstdint>

#include "glimworth/document/selection.h"

namespace glimworth {

// Composition of imported Photoshop pixels into the selection buffer, whose
// cells start as TransparentColor (empty). A pixel at a negative coordinate
// is dropped, and one with alpha 0 leaves the cell below as it is.

// Over an empty cell the pixel is stored with transparency 255 - alpha; over
// a filled cell it is blended in by its alpha and the cell becomes opaque.
void PutImportPixelRGB(PixelBuffer& buffer, int x, int y, int red, int green, int blue, int alpha);

// As PutImportPixelRGB for a colour-table pixel, except that opaque white
// counts as background and leaves the cell TransparentColor.
void PutImportPixel(PixelBuffer& buffer, int x, int y, int32_t color, int alpha);

} // namespace glimworth
