#pragma once
#include <gtest/gtest.h>

#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"
#include "support/peer_tools.h"

namespace glimworth::test {

// Image `index` of the document as a viewer shows it: TransparentColor and
// InverseColor have alpha 0, other pixels alpha 255 - plane 1.
RgbaImage DocumentImageAsRgba(const IconDocument& document, int index);

// Same size, same alpha everywhere, same colour wherever alpha is not 0 (the
// colour under a fully transparent pixel is not part of the image).
::testing::AssertionResult SameVisiblePixels(const RgbaImage& ours, const RgbaImage& peer);

// The same test for one pixel, four bytes red, green, blue, alpha each.
bool SameVisiblePixel(const uint8_t* ours, const uint8_t* peer);

// Columns 0..maxX and rows 0..maxY of a slab, both planes: what an undo
// snapshot of that image holds.
PixelBuffer SlabRectangle(const PixelSlab& slab, int maxX, int maxY);

} // namespace glimworth::test
