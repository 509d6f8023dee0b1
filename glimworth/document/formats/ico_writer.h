#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/write_result.h"

namespace glimworth {

// Writes the whole document as an icon file: the directory, then every image
// in document order, in bitmap form or, when flagged Compressed, as PNG
// bytes. Shows progress, status texts and save-log lines through the view;
// after a good write the editor is in icon mode. The file at path is replaced
// only once the new one is complete.
WriteResult WriteICOFile(EditorState& state, DocumentView& view, const std::string& path);

} // namespace glimworth
