#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/icon_document.h"

namespace glimworth {

// Where a recorded image's data lies in the file. Size counts only for PNG data.
struct ImageLocation {
    uint64_t Offset = 0;
    uint64_t Size = 0;
};

// Decodes one image, stored in bitmap form or as PNG, into image `index` of
// the document and sets its size, depth and compression. False when the image
// cannot be used: data outside the file, a size outside 1..256, a depth no icon
// has, PNG data that does not decode. Colour rows cut short by the end of the
// file leave the image blank and count as decoded.
[[nodiscard]] bool DecodeImage(IconDocument& document, int index, ByteView file, const ImageLocation& location);

// Decodes every recorded image in turn, showing "Loading icon i of n." and
// letting the window breathe between images. False at the first image that
// cannot be used.
[[nodiscard]] bool DecodeImages(IconDocument& document, DocumentView& view, ByteView file,
                                const std::vector<ImageLocation>& locations);

} // namespace glimworth
