/*
 * Holds the fixed table of customisable icons and answers lookups by id from it. These give the
 * registry root, key path and value name of an item's icon location, plus its default and its
 * caption. Find is the single search, and an unknown id throws std::invalid_argument, so every
 * function taking an id throws for one. GetIconPath reads the stored value and falls back to the
 * default. The list and restore arrays fix display and restore order.
 */
#include "glimworthicons/shell_icon_table.h"

#include <stdexcept>

#include "glimworth/services/language.h"
#include "glimworth/shell/registry_procedures.h"

namespace glimworth::icons {
namespace {

// Where a CLSID item's DefaultIcon key lies.
enum class ClassPrefix {
    None,     // a Shell Icons item
    Platform, // below the Explorer's CLSID key on NT, below the classes otherwise
    Classes,  // below the classes on every platform
};

// ClassID is empty for Shell Icons items. ValueName is empty for CLSID items that use the key's
// unnamed value, except the two Recycle Bin rows, which share one class id and differ only by
// value name.
struct ShellIcon {
    const char* ID;
    const char* Caption; // "" for RUN, which no list shows
    ClassPrefix Prefix;
    const char* ClassID; // CLSID items: the class id in braces
    const char* ValueName;
    const char* Default;
};

// Shell Icons values sit under the local machine root (GetKeyName), while every CLSID path here is
// used below the current user.
constexpr const char* ShellIconsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Icons";
constexpr const char* ExplorerClasses = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\";
constexpr const char* Classes = "Software\\Classes\\CLSID\\";

// A Shell Icons item: its value name is its index in "shell32.dll", which
// is also its default.
#define SHELL_ICON(id, caption, index) {id, caption, ClassPrefix::None, "", #index, "shell32.dll," #index}

// Example of the macro: SHELL_ICON("HARDDRIVE", "Hard Drive", 8) gives value name "8" and default
// "shell32.dll,8". This works because #index turns the number into text and adjacent literals
// join.
constexpr ShellIcon Table[] = {
    {"MYCOMPUTER", "My Computer", ClassPrefix::Platform, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", "",
     "explorer.exe,0"},
    {"MYDOCUMENTS", "My Documents", ClassPrefix::Platform, "{450d8fba-ad25-11d0-98a8-0800361b1103}", "",
     "mydocs.dll,0"},
    {"MYNETWORKPLACES", "My Network Places", ClassPrefix::Platform, "{208D2C60-3AEA-1069-A2D7-08002B30309D}", "",
     "shell32.dll,17"},
    {"RECYCLEBINEMPTY", "Recycle Bin (empty)", ClassPrefix::Platform, "{645FF040-5081-101B-9F08-00AA002F954E}",
     "empty", "shell32.dll,31"},
    {"RECYCLEBINFULL", "Recycle Bin (full)", ClassPrefix::Platform, "{645FF040-5081-101B-9F08-00AA002F954E}", "full",
     "shell32.dll,32"},
    {"CONTROLPANEL", "Control Panel", ClassPrefix::Classes, "{21EC2020-3AEA-1069-A2DD-08002B30309D}", "",
     "shell32.dll,21"},
    {"PRINTERSANDFAXES", "Printers and Faxes", ClassPrefix::Classes, "{2227A280-3AEA-1069-A2DE-08002B30309D}", "",
     "shell32.dll,58"},
    {"NETWORKCONNECTIONS", "Network Connections", ClassPrefix::Classes, "{992CFFA0-F557-101A-88EC-00DD010CCC48}", "",
     "shell32.dll,88"},
    SHELL_ICON("DEFAULTICON", "Default Icon", 0),
    SHELL_ICON("CLOSEDFOLDER", "Folder (closed)", 3),
    SHELL_ICON("OPENFOLDER", "Folder (open)", 4),
    SHELL_ICON("FLOPPYDRIVE", "3\u00bc Floppy Drive", 6),
    SHELL_ICON("REMOVEABLEDRIVE", "Removeable Drive", 7),
    SHELL_ICON("HARDDRIVE", "Hard Drive", 8),
    SHELL_ICON("NETDRIVE", "Network Drive", 9),
    SHELL_ICON("NETDRIVEOFFLINE", "Network Drive (offline)", 10),
    SHELL_ICON("CDDRIVE", "CD/DVD-ROM Drive", 11),
    SHELL_ICON("ALLNETWORK", "All the Network", 13),
    SHELL_ICON("NETWORK", "Network", 14),
    SHELL_ICON("COMPUTER", "Computer", 15),
    SHELL_ICON("PRINTER", "Printer", 16),
    SHELL_ICON("WORKGROUP", "Workgroup", 18),
    SHELL_ICON("PROGRAMGROUP", "Program Group", 19),
    SHELL_ICON("RECENT", "Recent", 20),
    SHELL_ICON("SEARCH", "Search", 22),
    SHELL_ICON("HELP", "Help", 23),
    SHELL_ICON("RUN", "", 24),
    SHELL_ICON("SHUTDOWN", "Shut Down", 27),
    SHELL_ICON("SHARINGOVERLAY", "Sharing Overlay", 28),
    SHELL_ICON("SHORTCUTOVERLAY", "Shortcut Overlay", 29),
    SHELL_ICON("DESKTOP", "Desktop Icon", 34),
    SHELL_ICON("FAVORITES", "Favorites", 43),
    SHELL_ICON("LOGOFF", "Log Off", 44),
};

#undef SHELL_ICON

// A linear search in table order; ids compare as exact, case-sensitive text.
const ShellIcon& Find(const std::string& id)
{
    for (const ShellIcon& icon : Table)
        if (id == icon.ID)
            return icon;
    throw std::invalid_argument("not a shell icon id: " + id);
}

// The list arrays set display order, which differs from table order; RUN is in none of them,
// matching its empty caption.
constexpr const char* DesktopIDs[] = {"MYCOMPUTER",      "CLOSEDFOLDER", "MYDOCUMENTS",     "OPENFOLDER",
                                      "MYNETWORKPLACES", "DESKTOP",      "RECYCLEBINEMPTY", "SHORTCUTOVERLAY",
                                      "RECYCLEBINFULL",  "DEFAULTICON"};
constexpr const char* HardwareIDs[] = {"FLOPPYDRIVE", "REMOVEABLEDRIVE", "HARDDRIVE",
                                       "NETDRIVE",    "CDDRIVE",         "NETDRIVEOFFLINE"};
constexpr const char* StartMenuIDs[] = {"PROGRAMGROUP", "FAVORITES", "RECENT",       "HELP",
                                        "SEARCH",       "LOGOFF",    "CONTROLPANEL", "SHUTDOWN"};
constexpr const char* NetworkIDs[] = {"COMPUTER", "PRINTERSANDFAXES", "WORKGROUP", "NETWORKCONNECTIONS",
                                      "PRINTER",  "ALLNETWORK",       "NETWORK",   "SHARINGOVERLAY"};
// RestoreAll visits ids in this order, and RUN is included, so its Shell Icons value is restored
// although no list shows it.
constexpr const char* RestoreOrder[] = {
    "MYCOMPUTER",  "MYDOCUMENTS", "RECYCLEBINEMPTY", "RECYCLEBINFULL",  "MYNETWORKPLACES", "CONTROLPANEL",
    "PRINTERSANDFAXES", "NETWORKCONNECTIONS", "PROGRAMGROUP", "OPENFOLDER", "CLOSEDFOLDER", "SHORTCUTOVERLAY",
    "SHARINGOVERLAY", "PRINTER", "COMPUTER", "WORKGROUP", "NETWORK", "ALLNETWORK", "DESKTOP", "DEFAULTICON",
    "FLOPPYDRIVE", "HARDDRIVE", "REMOVEABLEDRIVE", "NETDRIVE", "NETDRIVEOFFLINE", "CDDRIVE", "PROGRAMGROUP",
    "RECENT", "SEARCH", "HELP", "RUN", "SHUTDOWN", "LOGOFF", "FAVORITES"};

} // namespace

RegistryRoot GetKeyName(const std::string& id)
{
    // Only the root is chosen here: Shell Icons items go to the local machine, and CLSID items of
    // both prefixes go to the current user.
    return Find(id).Prefix == ClassPrefix::None ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
}

std::string GetPathName(const std::string& id, bool winNT)
{
    const ShellIcon& icon = Find(id);
    switch (icon.Prefix) {
    case ClassPrefix::None: return ShellIconsKey;
    // Example: MYCOMPUTER with winNT true gets the ExplorerClasses path, its braced class id and
    // DefaultIcon. With winNT false it takes the Classes path, as CONTROLPANEL always does.
    case ClassPrefix::Platform: return std::string(winNT ? ExplorerClasses : Classes) + icon.ClassID + "\\DefaultIcon";
    case ClassPrefix::Classes: break;
    }
    // Classes items break out of the switch to here, as does any value outside the enum.
    return std::string(Classes) + icon.ClassID + "\\DefaultIcon";
}

std::string GetValueName(const std::string& id) { return Find(id).ValueName; }

std::string GetDefault(const std::string& id) { return Find(id).Default; }

// The language file can override the caption under the id; the table's text is passed as the
// fallback.
std::string GetCaption(const std::string& id) { return GetLangString("DesktopIcons", id, Find(id).Caption); }

bool IsShellIconsID(const std::string& id) { return Find(id).Prefix == ClassPrefix::None; }

std::string GetIconPath(const platform::Registry& registry, const std::string& id)
{
    std::string location = GetRegistryString(registry, GetKeyName(id), GetPathName(id), GetValueName(id));
    // An unset or empty value counts as the default, so a restored item shows its standard icon.
    if (location.empty())
        location = GetDefault(id);
    // Example: "pic.ico" becomes "pic.ico,0"; a text that already holds a comma is left as it is.
    if (location.find(',') == std::string::npos)
        location += ",0";
    return location;
}

std::span<const char* const> ListIDs(ShellIconList list)
{
    switch (list) {
    case ShellIconList::Desktop: return DesktopIDs;
    case ShellIconList::Hardware: return HardwareIDs;
    case ShellIconList::StartMenu: return StartMenuIDs;
    // Network breaks out to the return after the switch, which also answers any value outside the
    // enum.
    case ShellIconList::Network: break;
    }
    return NetworkIDs;
}

std::span<const char* const> RestoreAllIDs() { return RestoreOrder; }

} // namespace glimworth::icons
