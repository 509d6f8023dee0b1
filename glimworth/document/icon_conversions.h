#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// Bringing a buffer within the limits of an image depth. Each leaves every
// cell opaque (transparency 0): cells of transparency 128 or more become
// TransparentColor; TransparentColor and InverseColor cells keep their colour.

// Black and white: error diffusion onto the two colours (buffers below 300
// cells a side), then every visible cell white when R + G + B is above 384.
void ReduceBufferToMonochrome(PixelBuffer& buffer);
// The sixteen standard colours: error diffusion onto them (buffers below 300
// cells a side), then every visible cell through GetNearest16Color.
void ReduceBufferTo16Colors(PixelBuffer& buffer);
// 8 and 24 bits: colours stay RGB; a cell of transparency below 128 is
// blended toward white by its transparency and made opaque.
void ReduceBufferTo256Colors(PixelBuffer& buffer);
// The reduction of a depth: 1, 4, and 8 or 24 bits as above; 32 bits and any
// other depth leave the buffer as it is.
void ReduceBufferToDepth(PixelBuffer& buffer, int16_t depth);

// The editor's reductions of the Selection buffer. With bracketOpen false
// each runs as an effect of its own: the document is marked changed; when no
// selection floats and no batch runs, an undo snapshot is taken and the
// current image copied into the buffer; at the end the buffer is brought to
// the image's depth, written back and redrawn (a floating selection is only
// redrawn). In a batch the 16- and 256-colour reductions only reduce the
// workspace, while the monochrome one also redraws the canvas and reduces
// the workspace to the current image's depth. With bracketOpen true the
// caller's bracket is open and only the buffer is reduced.
void ConvertIconToMonochrome(EditorState& state, DocumentView& view, bool bracketOpen);
void ConvertIconTo16Colors(EditorState& state, DocumentView& view, bool bracketOpen);
void ConvertIconTo256Colors(EditorState& state, DocumentView& view, bool bracketOpen);

} // namespace glimworth
