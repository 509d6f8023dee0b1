#pragma once
#include <cstdint>

#include <QImage>

#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"
#include "glimworth/document/selection_over_pixel.h"

namespace glimworth {

struct CanvasRequest {
    int Index = -1;              // image to paint
    bool ShowSelection = false;  // paint the floating selection (or a dragged shape) over it
    int PixelSize = 1;           // zoom
    bool ShowGrid = false;
    int32_t BackColor = 0;       // drawing back colour; an opaque selection lets it through
    // A dragged shape lies in the selection buffer: it is painted over the
    // image, and its cells replace the image as the release will write them,
    // whether the selection option is opaque or not.
    bool ShapePreview = false;
};

// The zoomed canvas: every image pixel a PixelSize square over a fixed 8-pixel
// checkerboard (its own shades for screen-inverse pixels, partly transparent
// pixels blended over it), with a dotted grid on each cell's left and top
// edges when asked. The picture is exactly the zoomed image's size. A null
// image when Index is no image of the document.
[[nodiscard]] QImage PaintCanvas(const IconDocument& document, const Selection& selection, const CanvasRequest& request);

} // namespace glimworth
