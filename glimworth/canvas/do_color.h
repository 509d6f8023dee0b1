#pragma once
#include <cstdint>

#include "glimworth/document/editor_state.h"

namespace glimworth {

// Makes a colour and its alpha (opacity 0..255) the drawing colour of a
// mouse button: box 1 the fore colour, box 2 the back colour; box 0 does
// nothing. The alpha (for any box but 0) becomes the alpha the tools draw
// with; a transparent or inverse colour counts as opaque.
//
// For now this sets the drawing state only; the colour panel, when it is
// built, also brings its swatches, sliders and value boxes up to date here.
void DoColor(EditorState& state, int32_t color, int32_t alpha, int box);

} // namespace glimworth
