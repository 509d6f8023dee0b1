#pragma once
#include "glimworth/document/icon_document.h"

namespace glimworth {

// The forms a document takes to be saved as an animated cursor or a cursor.
// Each returns an adapted copy, so the document itself changes only once the
// adapted form has been written.

// Every image 32 x 32 at the first image's depth, its colours brought to that
// depth; the pixels are not resampled: an image keeps its top-left 32 x 32
// cells, and cells it gains are TransparentColor. The last image is current.
IconDocument AdaptedForAnimatedCursor(const IconDocument& document);

// One image made a 32 x 32 frame of that depth in the same way.
void AdaptImageForAnimatedCursor(IconDocument& document, int image, int16_t depth);

// The first image alone, current.
IconDocument AdaptedForCursor(const IconDocument& document);

} // namespace glimworth
