#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/icon_document.h"
#include "glimworth/document/formats/write_result.h"

namespace glimworth {

// Single-image exports. Neither touches the document, its file binding, the
// editor's mode or a floating selection; neither asks before replacing a file
// (the export command asks once, see AskOverwrite). The target is replaced
// only once the new file is complete.

// Image index as a one-image icon file in bitmap form.
WriteResult ExportICOFile(const IconDocument& document, DocumentView& view, const std::string& path, int index);

// Image index as a PNG file: its size, every pixel with alpha = 255 -
// transparency, transparent and screen-inverse pixels fully transparent.
[[nodiscard]] bool ExportPNGFile(const IconDocument& document, const std::string& path, int index);

} // namespace glimworth
