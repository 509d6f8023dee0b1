/*
 * Keeps the four-entry recent-file list in the settings XML. Every change reads all four keys with
 * ReadRecentList, reorders the array and writes all four back, so the stored order is always the
 * list order. RecentMenu only turns a list that has been read into menu entries.
 */
#include "glimworth/services/recent_files.h"

#include <algorithm>

#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

std::string RecentKey(int index) { return "Settings\\RecentFile" + std::to_string(index); }

bool IsListed(const std::string& path) { return path.size() >= 4; }

void WriteRecentList(std::string& settingsXml, const RecentList& list)
{
    for (int i = 0; i < RecentFileCount; ++i)
        SetXMLString(RecentKey(i + 1), list[static_cast<std::size_t>(i)], settingsXml);
}

} // namespace

RecentList ReadRecentList(const std::string& settingsXml)
{
    RecentList list;
    for (int i = 0; i < RecentFileCount; ++i)
        list[static_cast<std::size_t>(i)] = GetXMLString(RecentKey(i + 1), settingsXml, "");
    return list;
}

bool MoveRecentToTop(std::string& settingsXml, int index)
{
    // Index 1 is already on top. The range check also keeps the rotate below inside the array.
    if (index < 2 || index > RecentFileCount)
        return false;
    RecentList list = ReadRecentList(settingsXml);
    const auto first = list.begin();
    // Rotating [0, index) left by index - 1 brings entry index to the front: A B C D with index 3
    // becomes C A B D.
    std::rotate(first, first + (index - 1), first + index);
    WriteRecentList(settingsXml, list);
    return true;
}

void AddRecentFile(std::string& settingsXml, const std::string& path)
{
    RecentList list = ReadRecentList(settingsXml);
    for (int i = 0; i < RecentFileCount; ++i)
        if (list[static_cast<std::size_t>(i)] == path) {
            MoveRecentToTop(settingsXml, i + 1);
            return;
        }
    // Rotating right by one moves the oldest entry to the front, where path overwrites it: A B C D
    // plus E gives E A B C.
    std::rotate(list.begin(), list.end() - 1, list.end());
    list.front() = path;
    WriteRecentList(settingsXml, list);
}

std::array<RecentMenuEntry, RecentFileCount> RecentMenu(const RecentList& list)
{
    std::array<RecentMenuEntry, RecentFileCount> menu;
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (IsListed(list[i]))
            menu[i] = {GetFileName(list[i]), true, true};
    // Only an unlisted first entry gets the placeholder. Other unlisted entries keep the hidden,
    // disabled defaults the array starts with.
    if (!IsListed(list.front()))
        menu.front() = {GetLangString("Constants", "RecentList", "Recent List"), true, false};
    return menu;
}

} // namespace glimworth
