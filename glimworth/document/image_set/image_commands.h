#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The Image menu's commands on single images.

// Delete Icon: the document counts as changed and a floating selection is
// committed; after the switchable confirmation the current image goes. The
// only image of a document is never deleted and nothing is asked then.
void DeleteIconCommand(EditorState& state, DocumentView& view, Questions& questions);

} // namespace glimworth
