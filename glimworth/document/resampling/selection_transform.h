#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Whether a resize or rotation may produce a buffer of this many cells: the
// selection's bounds are 16-bit and its size is capped like an import's.
bool FitsSelectionBuffer(int64_t width, int64_t height);

// The message a caller shows when a resize or rotation was refused as too
// large (the selection is left as it was).
std::string SelectionTooLargeText();

// What follows a resize or rotation of the Selection buffer in the editor:
// the bounds follow the buffer, the current image's depth is re-applied
// unless a batch runs, and a floating selection is redrawn. No undo
// snapshot; the document is not marked changed; SelLeft and SelTop stay.
void FinishSelectionTransform(EditorState& state, DocumentView& view);

} // namespace glimworth
