#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The Resize Selection and Rotate Selection commands once their dialogs have
// closed. Both act on the floating selection only and take no undo step:
// the image changes when the selection is committed. A resize or rotation
// whose result would be too large is refused with a message and leaves the
// selection as it was.

// The format request's NewMaxX and NewMaxY are the new last column and row;
// NewMaxX -1 means the dialog was cancelled. The resize runs under the
// progress window, advancing its bar, and the selection is redrawn.
void ResizeSelectionCommand(EditorState& state, DocumentView& view, Questions& questions);

// The dialog results' RotateAngle is the angle in degrees, positive
// counter-clockwise; NoRotation means nothing to do.
void RotateSelectionCommand(EditorState& state, DocumentView& view, Questions& questions);

} // namespace glimworth
