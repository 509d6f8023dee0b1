#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/icon_document.h"

namespace glimworth {

// Where a recorded image's data lies in the file. Size counts only for PNG data.
struct ImageLocation {
    uint64_t Offset = 0;
    uint64_t Size = 0;
};

// An image as the directory entry or the scan describes it, before decoding.
struct FoundImage {
    int16_t MaxX = 0;
    int16_t MaxY = 0;
    int16_t BitDepth = 0;
    ImageLocation Location;
};

// Decodes one image, stored in bitmap form or as PNG, into image `index` of
// the document and sets its size, depth and compression. False when the image
// cannot be used: data outside the file, a size outside 1..256, a depth no icon
// has, PNG data that does not decode. Colour rows cut short by the end of the
// file leave the image blank and count as decoded.
[[nodiscard]] bool DecodeImage(IconDocument& document, int index, ByteView file, const ImageLocation& location);

// Records the images in the document and decodes them, showing "Loading icon
// i of n." and letting the window breathe between images. Each image is
// decoded as soon as it is recorded, so a file whose data cannot be used is
// refused having cost one image's storage, not one for every entry its
// directory announces. False at the first image that cannot be used.
[[nodiscard]] bool RecordAndDecodeImages(EditorState& state, DocumentView& view, ByteView file,
                                         const std::vector<FoundImage>& images);

} // namespace glimworth
