#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Commits a floating selection into the current image, after an undo
// snapshot of the image, and redraws; the selection no longer floats. Cells
// holding EmptyColor and cells outside the image are left alone. An opaque
// commit keeps the image where the selection is transparent, of the back
// colour, or over a screen-inverse cell, and blends a more transparent
// selection cell toward the image; a transparent commit copies the cell.
// The transparency reaches only 32-bit images, and the document counts as
// changed. Nothing happens when no selection floats.
void SetSelection(EditorState& state, DocumentView& view);

} // namespace glimworth
