#pragma once
#include <cstdint>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The gradient tool: the box between cell (x1, y1) and cell (x2, y2) filled
// with a blend from color1 to color2 in the chosen gradient style (Up: color1
// at the top; Side: at the left; Diagonal: at the top-left corner, in bands
// shaped like an L; Center: at the middle, in rings). The blend is painted on
// a square a side as long as the box's longer side plus two and resampled to
// the box. When one colour is TransparentColor it is a transparency gradient:
// every cell takes the other colour, opaque at its end and fully transparent
// at the other (plus the given transparency, held to 255). InverseColor
// counts as black.
//
// The box becomes the selection buffer, at the box's place, reduced to the
// current image's depth; with commit true its cells are also plotted into
// the image. The buffer has no empty cells.
void DrawGradient(EditorState& state, DocumentView& view, int x1, int y1, int x2, int y2, int32_t color1,
                  int32_t color2, int32_t transparency, bool commit);

} // namespace glimworth
