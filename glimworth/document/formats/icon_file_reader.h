#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/icon_read_result.h"

namespace glimworth {

// Reads the file at path into the document, which it empties first. An .ico
// path is read as an icon directory; every other path goes to
// ReadScannedFile. On success the editor is in the mode the file asks for and
// CurrentIcon is the last image; on failure the document has no image.
IconReadResult ReadIconFile(EditorState& state, DocumentView& view, const std::string& path);

// Reads an icon file (a directory of up to 175 images) held in memory.
IconReadResult ReadIconBytes(EditorState& state, DocumentView& view, std::span<const uint8_t> bytes);

} // namespace glimworth
