#pragma once
#include <cstdint>

#include "glimworth/canvas/canvas_view.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The largest whole number not above value: 2.7 gives 2, -0.25 gives -1.
int16_t FixPix(double value);

// Every colour cell of the selection buffer becomes EmptyColor; the
// transparency plane stays.
void SetSelectionNothing(Selection& selection);

// Lifts the whole current image into a floating selection at (0, 0) with the
// Select tool current, after an undo snapshot; the image is left in the back
// colour, opaque. A selection that already spans the image stays as it is;
// a smaller one is committed first.
void SelectAll(EditorState& state, DocumentView& view, CanvasView& canvas);

// Discards the floating selection (whether one floats or not) without
// touching the image and without an undo snapshot, and redraws.
void ClearSelection(EditorState& state, DocumentView& view);

// Lifts cells left..left + maxX by top..top + maxY of the current image (the
// caller keeps them inside it) into a floating selection: colour and
// transparency move unchanged, the hole takes the back colour, opaque.
void LiftRectangle(EditorState& state, DocumentView& view, int left, int top, int maxX, int maxY);

} // namespace glimworth
