#pragma once
#include <string>

#include "glimworth/document/document_view.h"

namespace glimworth {

// A file just opened or saved goes to the top of the recent-file list (see
// AddRecentFile); the File menu is refreshed when the list changed.
void PutRecentFileFirst(std::string& settingsXml, DocumentView& view, const std::string& path);

} // namespace glimworth
