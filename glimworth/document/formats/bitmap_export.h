#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// A BMP picture has no transparency: an image exported as one is composited
// over a back colour (RGB). Transparent pixels take the back colour,
// screen-inverse pixels its inverse, and the rest are pulled toward it by
// their transparency. The document is only read.
[[nodiscard]] QImage ExportBitmapPicture(const IconDocument& document, int index, int32_t backColor);

// The picture as the bytes of a 24-bit BMP file; empty when it cannot be encoded.
[[nodiscard]] std::vector<uint8_t> BitmapFileBytes(const QImage& picture);

} // namespace glimworth
