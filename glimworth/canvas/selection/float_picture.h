#pragma once
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// A picture just put in the selection buffer (pasted or imported) becomes
// the floating selection over the current image's top-left corner, with the
// Select tool current, brought within the image's depth (32 bits keeps it as
// it is), and drawn.
void FloatPictureOverImage(EditorState& state, DocumentView& view, CanvasView& canvas);

} // namespace glimworth
