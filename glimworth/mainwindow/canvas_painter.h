#pragma once
#include <cstdint>

#include <QImage>

#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// A pixel as colour (plane 0) and transparency (plane 1).
struct PixelValue {
    int32_t Color = 0;
    int32_t Transparency = 0;
    bool operator==(const PixelValue&) const = default;
};

// What a floating selection cell makes of the image pixel under it: an empty
// cell leaves the image; an opaque selection lets transparent and back-colour
// cells through and blends a more transparent cell toward the image; a
// transparent selection replaces the image with every non-empty cell.
[[nodiscard]] PixelValue SelectionOverPixel(PixelValue image, PixelValue selection, bool selOpaque, int32_t backColor);

struct CanvasRequest {
    int Index = -1;              // image to paint
    bool ShowSelection = false;  // paint the floating selection (or a dragged shape) over it
    int PixelSize = 1;           // zoom
    bool ShowGrid = false;
    int32_t BackColor = 0;       // drawing back colour; an opaque selection lets it through
};

// The zoomed canvas: every image pixel a PixelSize square over a fixed 8-pixel
// checkerboard (its own shades for screen-inverse pixels, partly transparent
// pixels blended over it), with a dotted grid on each cell's left and top
// edges when asked. The picture is exactly the zoomed image's size. A null
// image when Index is no image of the document.
[[nodiscard]] QImage PaintCanvas(const IconDocument& document, const Selection& selection, const CanvasRequest& request);

} // namespace glimworth
