/*
 * Moves a path to the top of the recent-file list in the settings text, and refreshes the File
 * menu only when that changed the list.
 */
#include "glimworth/document/commands/recent_file_update.h"

#include "glimworth/services/recent_files.h"

namespace glimworth {

void PutRecentFileFirst(std::string& settingsXml, DocumentView& view, const std::string& path)
{
    const RecentList before = ReadRecentList(settingsXml);
    AddRecentFile(settingsXml, path);
    if (ReadRecentList(settingsXml) != before)
        view.LoadRecentList();
}

} // namespace glimworth
