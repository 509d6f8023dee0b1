#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Undo: a floating selection is committed first (that commit is then the step
// undone); the current image goes onto the repeat stack and the newest undo
// snapshot takes its place. The document counts as changed. Nothing happens
// when the undo stack is empty.
void Undo(EditorState& state, DocumentView& view);

// Repeat (redo): a floating selection is committed first; the current image
// goes onto the undo stack and the newest repeat snapshot takes its place.
// Nothing happens when the repeat stack is empty.
void Repeat(EditorState& state, DocumentView& view);

} // namespace glimworth
