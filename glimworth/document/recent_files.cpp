/*
 * Keeps four recent paths as the settings strings RecentFile1 to RecentFile4, read all at once and
 * then rewritten entry by entry. PutRecentFileFirst writes an unknown path into the last slot and
 * lets MoveRecentFileToTop rotate it up.
 */
#include "glimworth/document/recent_files.h"

#include "glimworth/services/xml_store.h"

namespace glimworth {

namespace {
std::string RecentFileKey(int entry) { return "Settings\\RecentFile" + std::to_string(entry); }
} // namespace

std::array<std::string, RecentFileCount> ReadRecentFiles(const std::string& settingsXml)
{
    std::array<std::string, RecentFileCount> entries;
    for (int entry = 1; entry <= RecentFileCount; ++entry)
        entries[static_cast<std::size_t>(entry - 1)] = GetXMLString(RecentFileKey(entry), settingsXml, "");
    return entries;
}

void MoveRecentFileToTop(std::string& settingsXml, int entry)
{
    // Entry 1 is already at the top; an entry outside 1 to 4 is ignored.
    if (entry <= 1 || entry > RecentFileCount)
        return;
    // The old values are read first, so that each shift copies them: for entry 3, RecentFile1
    // becomes old 3, RecentFile2 old 1 and RecentFile3 old 2, while RecentFile4 stays.
    const std::array<std::string, RecentFileCount> entries = ReadRecentFiles(settingsXml);
    SetXMLString(RecentFileKey(1), entries[static_cast<std::size_t>(entry - 1)], settingsXml);
    for (int above = 1; above < entry; ++above)
        SetXMLString(RecentFileKey(above + 1), entries[static_cast<std::size_t>(above - 1)], settingsXml);
}

void PutRecentFileFirst(std::string& settingsXml, DocumentView& view, const std::string& path)
{
    const std::array<std::string, RecentFileCount> entries = ReadRecentFiles(settingsXml);
    int found = 0;
    // Stops at the first match; found stays 0 when the path is absent.
    for (int entry = 1; entry <= RecentFileCount && found == 0; ++entry)
        if (entries[static_cast<std::size_t>(entry - 1)] == path)
            found = entry;
    if (found == 1)
        return;
    if (found == 0) {
        // The new path replaces the last entry, which is dropped, and rises to the top.
        SetXMLString(RecentFileKey(RecentFileCount), path, settingsXml);
        // For example A, B, C, D with a new path P: D becomes P, which then moves up to give P, A,
        // B, C.
        found = RecentFileCount;
    }
    MoveRecentFileToTop(settingsXml, found);
    view.LoadRecentList();
}

} // namespace glimworth
