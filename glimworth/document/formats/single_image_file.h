#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/icon_document.h"
#include "glimworth/document/formats/write_result.h"

namespace glimworth {

struct CursorHotspot {
    int16_t X = 0;
    int16_t Y = 0;
};

// A file of one image in bitmap form (whatever its Compressed flag): the
// directory, one entry and the image at offset 22. With a hotspot it is a
// cursor, else an icon. Sets the header status texts of image index.
struct SingleImageFile {
    WriteError Error = WriteError::None;
    std::vector<uint8_t> Bytes;
};
SingleImageFile BuildSingleImageFile(const IconDocument& document, int index, DocumentView& view,
                                     std::optional<CursorHotspot> hotspot);

} // namespace glimworth
