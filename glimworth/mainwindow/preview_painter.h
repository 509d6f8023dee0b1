#pragma once
#include <cstdint>

#include <QImage>
#include <QPointF>
#include <QSize>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The preview's background, in the order of its stored setting ("0".."2").
enum class PreviewBackground { Grid = 0, White = 1, Transparent = 2 };

// The two checker shades of a background (equal for a plain one).
// windowColor is the main window's own background, for Transparent.
struct PreviewColors {
    int32_t Color1 = 0;
    int32_t Color2 = 0;
};
[[nodiscard]] PreviewColors PreviewColorsFor(PreviewBackground background, int32_t windowColor);

// The image at actual size over the background's 8-pixel checkerboard:
// transparent pixels show the background, screen-inverse pixels its inverse,
// others are blended over it by their opacity. Null when index is no image.
[[nodiscard]] QImage PaintPreview(const IconDocument& document, int index, PreviewColors colors);

// Top-left corner that centres a preview of this size in its frame box.
[[nodiscard]] QPointF CentreInBox(QSize box, QSize preview);

} // namespace glimworth
