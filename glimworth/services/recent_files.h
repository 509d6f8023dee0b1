#pragma once
#include <array>
#include <string>

namespace glimworth {

// The four most recently used files, most recent first, kept in the settings
// document as "Settings\RecentFile1" .. "Settings\RecentFile4". A path
// shorter than four characters counts as an empty entry. Paths compare
// exactly; none is normalised.
constexpr int RecentFileCount = 4;
using RecentList = std::array<std::string, RecentFileCount>;

[[nodiscard]] RecentList ReadRecentList(const std::string& settingsXml);

// Entry index (1..4) moves to the top and the entries above it move down by
// one. Returns false, changing nothing, for 1 or an index outside 1..4.
bool MoveRecentToTop(std::string& settingsXml, int index);

// A file just opened or saved goes to the top: moved up when listed already,
// else inserted with the oldest entry dropped.
void AddRecentFile(std::string& settingsXml, const std::string& path);

// What the File menu shows for each entry: a listed file by its name; an
// empty first entry as the disabled "Recent List"; other empty entries hidden.
struct RecentMenuEntry {
    std::string Caption;
    bool Visible = false;
    bool Enabled = false;
};
[[nodiscard]] std::array<RecentMenuEntry, RecentFileCount> RecentMenu(const RecentList& list);

} // namespace glimworth
