#pragma once
#include <vector>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Checks on the document's set of images that the save command asks about
// and the inspector reports.

// True when image index is blank: every cell of its area is TransparentColor
// (its transparency plane is not looked at).
bool IsBlankImage(const IconDocument& document, int index);

// True when some image is blank. False without images.
bool BlankImages(const IconDocument& document);

// True when every image is blank. False without images.
bool AllBlank(const IconDocument& document);

// The standard order of icon files, as the image indexes in their new order:
// depths 1, 4, 8, 24, 32, within one depth the tallest first (width and
// compression play no part), images of equal depth and height in their
// present order, and images of any other depth last, in their present order.
std::vector<int> StandardOrder(const IconDocument& document);

// True when the images already stand in the standard order.
bool IconsAreSorted(const IconDocument& document);

} // namespace glimworth
