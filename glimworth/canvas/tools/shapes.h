#pragma once
#include <cstdint>

#include "glimworth/document/editor_state.h"

namespace glimworth {

// The line, rectangle and ellipse tools between cell (x1, y1) and cell
// (x2, y2), with the line width and fill of the drawing options. The shape is
// rasterised on a private picture of the current image's size, so only cells
// of the image can be part of it. With commit false it becomes the preview in
// the selection buffer, which the caller has sized to the image at (0, 0):
// each shape cell holds what the release will write there (the colour, and
// the transparency on 32-bit images, the cell's own on others), every other
// cell EmptyColor. With commit true the shape's cells are also plotted into
// the image. The buffer is written only where it exists.

// A line between the two cell centres.
void DrawLine(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency, bool commit);
// The box with the two cells as opposite corners, its outline through both.
void DrawRectangle(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency,
                   bool commit);
// The ellipse inscribed in that box; one without width or height is the line
// between its cells.
void DrawEllipse(EditorState& state, int x1, int y1, int x2, int y2, int32_t color, int32_t transparency, bool commit);

} // namespace glimworth
