#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/write_result.h"

namespace glimworth {

// Writes the whole document as an animated cursor: a RIFF "ACON" file with
// the title and artist (when set), the header, the frame rates (when they
// differ), the step order (when the document has one) and one cursor per
// frame in bitmap form, all with the document's hotspot. After a good write
// the editor is in animated-cursor mode. The file at path is replaced only
// once the new one is complete.
WriteResult WriteANIFile(EditorState& state, DocumentView& view, const std::string& path);

} // namespace glimworth
