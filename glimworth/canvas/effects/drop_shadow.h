#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// A soft black shadow down and to the right of a 32-bit picture's opaque
// pixels, inside its own size. A grey mask of the transparency is darkened
// one and two cells down and right of every visible cell (by transparency +
// 128 out of 255, so cells of transparency 127 or more cast none), softened
// by scaling it two cells larger and back, and then gives every cell its
// transparency; a transparent cell that the shadow reaches becomes black.
void DropShadowBuffer(PixelBuffer& buffer);

// The Drop Shadow command: always on the whole current image, so a floating
// selection is committed first; one undo step. Only 32-bit images have the
// transparency to hold a shadow: on any other depth nothing happens.
void DropShadow(EditorState& state, DocumentView& view);

} // namespace glimworth
