/*
 * Checks the table of shell icon items. For each id it covers the registry root, key path, value
 * name, default location and caption. It also checks how an item's current icon is read back from
 * a registry store, and how the ids are divided between the four lists and the restore-all list.
 */
#include "glimworthicons/shell_icon_table.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "glimworth/shell/registry_procedures.h"
#include "support/temp_folder.h"

namespace glimworth::icons {
namespace {

// One key holds all the items kept under the machine root. There, each item's value name is its
// icon index as text.
constexpr const char* ShellIconsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Icons";

TEST(ShellIconTable, KeepsEachItemWhereTheShellLooksForIt)
{
    // MYCOMPUTER, RECYCLEBIN* and MYDOCUMENTS have an NT path under Explorer\CLSID that differs
    // from the other path under Classes\CLSID. The two recycle-bin items share one key and are
    // told apart by the value names "empty" and "full".
    const struct {
        const char* ID;
        RegistryRoot Root;
        std::string NTPath;
        std::string OtherPath;
        const char* ValueName;
        const char* Default;
    } cases[] = {
        {"MYCOMPUTER", RegistryRoot::CurrentUser,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\DefaultIcon", "", "explorer.exe,0"},
        {"RECYCLEBINEMPTY", RegistryRoot::CurrentUser,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\DefaultIcon", "empty", "shell32.dll,31"},
        {"RECYCLEBINFULL", RegistryRoot::CurrentUser,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\DefaultIcon", "full", "shell32.dll,32"},
        {"CONTROLPANEL", RegistryRoot::CurrentUser, "Software\\Classes\\CLSID\\{21EC2020-3AEA-1069-A2DD-08002B30309D}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{21EC2020-3AEA-1069-A2DD-08002B30309D}\\DefaultIcon", "", "shell32.dll,21"},
        {"PRINTERSANDFAXES", RegistryRoot::CurrentUser, "Software\\Classes\\CLSID\\{2227A280-3AEA-1069-A2DE-08002B30309D}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{2227A280-3AEA-1069-A2DE-08002B30309D}\\DefaultIcon", "", "shell32.dll,58"},
        {"NETWORKCONNECTIONS", RegistryRoot::CurrentUser, "Software\\Classes\\CLSID\\{992CFFA0-F557-101A-88EC-00DD010CCC48}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{992CFFA0-F557-101A-88EC-00DD010CCC48}\\DefaultIcon", "", "shell32.dll,88"},
        {"MYDOCUMENTS", RegistryRoot::CurrentUser,
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\{450d8fba-ad25-11d0-98a8-0800361b1103}\\DefaultIcon",
         "Software\\Classes\\CLSID\\{450d8fba-ad25-11d0-98a8-0800361b1103}\\DefaultIcon", "", "mydocs.dll,0"},
        {"PROGRAMGROUP", RegistryRoot::LocalMachine, ShellIconsKey, ShellIconsKey, "19", "shell32.dll,19"},
        {"DEFAULTICON", RegistryRoot::LocalMachine, ShellIconsKey, ShellIconsKey, "0", "shell32.dll,0"},
        {"HARDDRIVE", RegistryRoot::LocalMachine, ShellIconsKey, ShellIconsKey, "8", "shell32.dll,8"},
        {"LOGOFF", RegistryRoot::LocalMachine, ShellIconsKey, ShellIconsKey, "44", "shell32.dll,44"},
    };
    // The check runs at compile time, so on this platform GetPathName(id) with no second argument
    // must equal the NT path.
    static_assert(WinNT(), "this platform keeps the NT paths");
    for (const auto& c : cases) {
        EXPECT_EQ(GetKeyName(c.ID), c.Root) << c.ID;
        EXPECT_EQ(GetPathName(c.ID), c.NTPath) << c.ID;
        EXPECT_EQ(GetPathName(c.ID, false), c.OtherPath) << c.ID;
        EXPECT_EQ(GetValueName(c.ID), c.ValueName) << c.ID;
        EXPECT_EQ(GetDefault(c.ID), c.Default) << c.ID;
        // For these cases, an id counts as a Shell Icons item exactly when its root is the local
        // machine.
        EXPECT_EQ(IsShellIconsID(c.ID), c.Root == RegistryRoot::LocalMachine) << c.ID;
    }
    // The caption contains the single character U+00BC, not the text "1/4".
    EXPECT_EQ(GetCaption("FLOPPYDRIVE"), "3\u00bc Floppy Drive");
    // A lower-case id is rejected with std::invalid_argument rather than folded to the upper-case
    // one.
    EXPECT_THROW(GetKeyName("mycomputer"), std::invalid_argument) << "ids compare exactly";
}

TEST(ShellIconTable, ReadsTheCurrentIconFromTheItemsPlace)
{
    TempFolder folder;
    // With an empty store, every item reads as its default location.
    platform::Registry registry({folder.File("user.hive"), folder.File("machine.hive")}, true);
    EXPECT_EQ(GetIconPath(registry, "HARDDRIVE"), "shell32.dll,8");
    EXPECT_EQ(GetIconPath(registry, "MYDOCUMENTS"), "mydocs.dll,0");

    // Writes the text exactly where the table says that item lives: its root, its path and its
    // value name.
    const auto store = [&](const char* id, const std::string& text) {
        SetRegistryString(registry, GetKeyName(id), GetPathName(id), GetValueName(id), text);
    };
    store("HARDDRIVE", "/icons/disk.ico");
    store("RECYCLEBINFULL", "/icons/full.ico,0");
    store("PROGRAMGROUP", "");
    // A stored file with no index reads back with ",0" added.
    EXPECT_EQ(GetIconPath(registry, "HARDDRIVE"), "/icons/disk.ico,0") << "a bare file gets its index";
    EXPECT_EQ(GetIconPath(registry, "RECYCLEBINFULL"), "/icons/full.ico,0");
    // Writing "full" leaves the "empty" value of the shared key untouched, so the empty bin still
    // reads its default.
    EXPECT_EQ(GetIconPath(registry, "RECYCLEBINEMPTY"), "shell32.dll,31") << "the other value of the same key";
    // A stored empty text is treated as absent, giving the default instead of an empty location.
    EXPECT_EQ(GetIconPath(registry, "PROGRAMGROUP"), "shell32.dll,19") << "an empty text is the default";
}

TEST(ShellIconTable, ListsShowEveryItemButRunOnce)
{
    // The list sizes add up to 10 + 6 + 8 + 8 = 32.
    const std::pair<ShellIconList, std::size_t> sizes[] = {{ShellIconList::Desktop, 10},
                                                           {ShellIconList::Hardware, 6},
                                                           {ShellIconList::StartMenu, 8},
                                                           {ShellIconList::Network, 8}};
    // A multiset keeps duplicates, so an id shown in two lists would raise its size above the
    // distinct count.
    std::multiset<std::string> shown;
    for (const auto& [list, size] : sizes) {
        EXPECT_EQ(ListIDs(list).size(), size);
        shown.insert(ListIDs(list).begin(), ListIDs(list).end());
    }
    EXPECT_EQ(ListIDs(ShellIconList::Desktop).front(), std::string("MYCOMPUTER"));
    EXPECT_EQ(ListIDs(ShellIconList::Hardware).back(), std::string("NETDRIVEOFFLINE"));

    // The restore list has 34 entries with PROGRAMGROUP twice, giving 33 distinct ids. Dropping
    // RUN, which no list shows, leaves 32, which matches the 32 entries shown.
    const std::vector<std::string> restored(RestoreAllIDs().begin(), RestoreAllIDs().end());
    EXPECT_EQ(restored.size(), 34u);
    EXPECT_EQ(std::count(restored.begin(), restored.end(), "PROGRAMGROUP"), 2);
    std::set<std::string> every(restored.begin(), restored.end());
    EXPECT_EQ(every.size(), 33u);
    EXPECT_EQ(shown.count("RUN"), 0u);
    every.erase("RUN");
    // Equal sets prove the lists show exactly the restorable ids other than RUN. The size check
    // then rules out any id appearing in two lists.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), every);
    EXPECT_EQ(shown.size(), every.size()) << "each item in one list only";
}

} // namespace
} // namespace glimworth::icons
