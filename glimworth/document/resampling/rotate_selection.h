#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/resampling/resampling.h"
#include "glimworth/document/resampling/selection_transform.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// Rotation of a two-plane buffer by an angle in degrees; a positive angle
// turns the content counter-clockwise on the screen. Colour and transparency
// are sampled bilinearly (special cells count as white, transparent cells as
// transparency 255), the transparent/inverse mask by the nearest cell, so
// markers stay exact. Places that no source cell covers come out
// transparent.

// Turns the buffer into the bounding box of the turned buffer, the content
// centred: ceil(w |cos| + h |sin|) by ceil(w |sin| + h |cos|) cells. Returns
// false, leaving the buffer as it was, when the angle is not a number or the
// result would be too large (FitsSelectionBuffer).
[[nodiscard]] bool RotateBuffer(PixelBuffer& buffer, double angle);

// Turns the buffer within a given frame of last column targetMaxX and last
// row targetMaxY: the picture is centred on the frame (offset
// floor((targetMaxX - MaxX) / 2) + 1, likewise down) and turned about the
// frame's middle cell; the frame's last column and row stay transparent.
// Corners that turn out of the frame are cut off. False as RotateBuffer.
[[nodiscard]] bool RotateBufferWithin(PixelBuffer& buffer, double angle, int targetMaxX, int targetMaxY);

// The frame that the folder-icon composer turns its picture in: one and a
// half times a last index, rounded halves to even (31 gives 46, 15 gives 22).
int EnlargedRotationBound(int maxIndex);

// The editor form on the Selection buffer (RotateBuffer). Afterwards SelMaxX
// and SelMaxY, and the format request's NewMaxX and NewMaxY, are the new
// bounds, and FinishSelectionTransform has run. No progress, status text or
// busy pointer. False as RotateBuffer, changing nothing; the caller shows
// SelectionTooLargeText().
[[nodiscard]] bool RotateSelection(EditorState& state, DocumentView& view, double angle);

} // namespace glimworth
