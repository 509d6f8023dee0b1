#pragma once
#include <QCursor>
#include <QPixmap>

#include "glimworth/canvas/tools/tool.h"
#include "glimworth/document/drawing_state.h"

namespace glimworth {

// The pictures of the tools toolbar, drawn in code (20 x 20).
QPixmap ToolPicture(Tool tool);

// The canvas pointer of a tool: the crosshair for Select and the shapes, and
// drawn pointers for the pencil, bucket, eyedropper and airbrush with their
// hotspot at the tip.
QCursor ToolCursor(Tool tool);

// The pictures of the option swatches (20 x 20, drawn over the swatch's
// background).
QPixmap PenShapePicture(const char* penShape);
QPixmap SpraySizePicture(int radius);
QPixmap LineWidthPicture(int width);
QPixmap ShapeFillPicture(bool filled);
QPixmap SelectionModePicture(bool opaque);
QPixmap GradientStylePicture(GradientStyle style);

} // namespace glimworth
