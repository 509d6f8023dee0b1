#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/write_result.h"

namespace glimworth {

// Writes image index as a cursor file with the given hotspot, in bitmap form
// whatever its Compressed flag. After a good write the editor is in cursor
// mode. The file at path is replaced only once the new one is complete.
WriteResult WriteCURFile(EditorState& state, DocumentView& view, const std::string& path, int index, int16_t hotspotX,
                         int16_t hotspotY);

} // namespace glimworth
