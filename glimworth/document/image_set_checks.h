#pragma once
#include "glimworth/document/icon_document.h"

namespace glimworth {

// Checks on the document's set of images that the save command asks about
// and the inspector reports.

// True when some image is blank: every cell of its area is TransparentColor
// (its transparency plane is not looked at). False without images.
bool BlankImages(const IconDocument& document);

// True when the images stand in the standard order of icon files: depths 1,
// 4, 8, 24, 32, and within one depth the tallest first (width and
// compression play no part).
bool IconsAreSorted(const IconDocument& document);

} // namespace glimworth
