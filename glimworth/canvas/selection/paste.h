#pragma once
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Pastes the clipboard's picture as a new floating selection at the image's
// top-left corner, with the Select tool current, reduced to the current
// image's depth; the document counts as changed. A picture too large for the
// selection buffer is refused with a message before anything changes;
// otherwise a floating selection is committed first, and a picture above
// 330 pixels either way is pasted only when the user agrees (the switchable
// "PastePicture" question). A picture that cannot be read is reported.
void Paste(EditorState& state, Questions& questions, DocumentView& view, CanvasView& canvas,
           const ClipboardPicture& picture);

} // namespace glimworth
