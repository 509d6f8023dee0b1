#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Before a wizard replaces the open document: a floating selection is
// committed into its image, then the save question is asked (Yes saves
// first). False when the user cancelled or the save did not happen; the
// document is then kept.
bool AgreeToReplaceDocument(EditorState& state, DocumentView& view, Questions& questions);

} // namespace glimworth
