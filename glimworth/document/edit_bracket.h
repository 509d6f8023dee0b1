#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The bracket around every effect that rewrites the current image. Between
// SelStart and SelEnd the effect works on the Selection buffer only, over
// columns 0..SelMaxX and rows 0..SelMaxY. The flags Selected and BatchMode, as
// they stand at each call, choose the mode:
// - image mode (neither set): SelStart takes an undo snapshot and copies the
//   current image into the buffer; SelEnd writes it back and redraws;
// - selection mode (Selected): the floating selection is the buffer; SelEnd
//   redraws it and the image stays untouched until the selection is committed;
// - batch mode (BatchMode): a wizard's workspace; no snapshot, no write-back,
//   no redraw.
// In every mode SelStart marks the document changed and SelEnd brings the
// buffer within the current image's depth.

// Marks the document changed and pushes a snapshot of the current image onto
// the undo stack; the view enables Undo.
void AddUndo(EditorState& state, DocumentView& view);

// Opens the bracket. False only when there is nothing to work on: image mode
// with no current image.
bool SelStart(EditorState& state, DocumentView& view);

// What SelStart does in image mode after its undo snapshot: the Selection
// buffer becomes a copy of the current image, at SelLeft = SelTop = 0. False
// without a current image. For an edit that may still be cancelled, so takes
// its snapshot only once it is kept.
bool CopyCurrentImageToBuffer(EditorState& state);

// Closes the bracket. The write-back covers only the cells that both the
// buffer and the current image have, so a buffer smaller than the image
// never reads outside itself.
void SelEnd(EditorState& state, DocumentView& view);

// Brings the Selection buffer within the current image's depth, as SelEnd
// does: the two colours for 1 bit, the 16 colours for 4 bits and one-bit
// transparency up to 24 bits; nothing for 32 bits or without a current image.
void ReapplyCurrentDepth(EditorState& state, DocumentView& view);

} // namespace glimworth
