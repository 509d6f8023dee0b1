#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/document/resampling/find_color.h"
#include "glimworth/document/resampling/resampling.h"
#include "glimworth/document/resampling/selection_transform.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// Resizing a two-plane buffer (colour plane with special colours, and
// transparency) to a new width and height, scaled independently. Three
// passes resample the colours (transparent cells lend the colour of a nearby
// ordinary cell, inverse cells count as white), the transparent/inverse mask
// (a cell comes out transparent or inverse only where its resampled mask is
// exactly the marker) and the transparency (transparent cells count as 255).
// Sizes are last indexes (width - 1, height - 1).

// The buffer form, for work buffers of their own (the wizards): no depth
// step, no redraw. A negative new bound leaves the buffer as it is. Returns
// false, leaving the buffer as it was, when the result would be too large
// (FitsSelectionBuffer).
[[nodiscard]] bool ResizeBuffer(PixelBuffer& buffer, int newMaxX, int newMaxY, const ResampleProgress& progress = {});

// The editor form on the Selection buffer. Shows the busy pointer and, unless
// a batch runs, the status text "Resizing Selection..." until it returns.
// Unless quiet, advances the bar by about `share` of its range (0 counts as
// 1) and lets pending events run between columns. Afterwards SelMaxX and
// SelMaxY are the new bounds, SelBackup holds a copy of the result, and
// FinishSelectionTransform has run. A negative bound changes nothing. Returns
// false, changing nothing, when the result would be too large; the caller
// shows SelectionTooLargeText().
[[nodiscard]] bool ResizeSelection(EditorState& state, DocumentView& view, int newMaxX, int newMaxY,
                                   ProgressBarControl* bar, double share, bool quiet);

} // namespace glimworth
