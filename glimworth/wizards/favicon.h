#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The HTML line that names the site's icon, offered for copying.
constexpr const char* FaviconLinkLine = "<link rel=\"shortcut icon\" href=\"/favicon.ico\"/>";

// favicon.ico in the given desktop folder; "" without one.
std::string FaviconTarget(const std::string& desktopFolder);

// Saves the open document as favicon.ico on the desktop through the
// editor's Save, after asking before it replaces a file there, and reports
// the result. After a good save the document is bound to that file; after
// No, a cancelled question or a failed save its binding is what it was.
// Without a desktop folder it says so and saves nothing. True when saved.
bool SaveFavicon(EditorState& state, DocumentView& view, Questions& questions, const std::string& desktopFolder);

} // namespace glimworth
