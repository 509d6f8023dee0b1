#pragma once
#include <functional>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The Adjustments command around the Adjust Image dialog. The work buffer
// is the floating selection, or else a copy of the current image; the
// dialog (showDialog) changes it live, keeping what it started from in
// SelBackup, and returns true when its changes are kept, false after it put
// the backup back. Kept changes are one edit: on the image one undo step,
// the depth re-applied and the buffer written back. Cancelled, nothing
// changes: no undo step, the document's saved state stays, and the canvas
// or the selection is only redrawn.
void AdjustImage(EditorState& state, DocumentView& view, const std::function<bool()>& showDialog);

} // namespace glimworth
