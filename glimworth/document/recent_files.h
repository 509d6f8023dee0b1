#pragma once
#include <array>
#include <string>

#include "glimworth/document/document_view.h"

namespace glimworth {

// The recent-file list: "Settings\RecentFile1" (most recent) to
// "Settings\RecentFile4" in the settings document; an empty text is an empty
// entry. Paths compare exactly, letter case included.
inline constexpr int RecentFileCount = 4;

std::array<std::string, RecentFileCount> ReadRecentFiles(const std::string& settingsXml);

// Moves entry (1 to 4) to the top; the entries above it move down by one.
void MoveRecentFileToTop(std::string& settingsXml, int entry);

// Puts path at the top: nothing changes when it is entry 1 already; an entry
// further down that holds it moves to the top; otherwise every entry moves
// down and the last one is dropped. The view's File menu follows a change.
void PutRecentFileFirst(std::string& settingsXml, DocumentView& view, const std::string& path);

} // namespace glimworth
