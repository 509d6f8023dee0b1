/*
 * Tests IconCustomizer, which changes, resets or restores the registry icon locations of shell
 * items and repairs the icon cache. Two customizers share one set of collaborators: one works over
 * the full registry, the other over `user`, which lacks administrator rights, so machine entries
 * are refused. ScriptedQuestions answers dialogs and message boxes in the order queued and records
 * each request. The view records window calls, and OK runs the cache rebuild only when Shell Icons
 * entries changed.
 */
#include "glimworthicons/icon_customizer.h"

#include "glimworth/shell/registry_procedures.h"
#include "glimworthicons/rebuild_fixture.h"
#include "glimworthicons/shell_icon_table.h"
#include "support/scripted_questions.h"

namespace glimworth::icons::test {
namespace {

// Admin messages are counted by this exact text.
constexpr const char* AdminText = "You must be an administrator in order to change this icon.";

// Logs each window call in order so the tests can compare whole sequences.
struct RecordingView : CustomizerView {
    std::vector<std::string> Events;
    void ReloadLists() override { Events.push_back("reload"); }
    void HideWindow() override { Events.push_back("hide"); }
    void ShowWindow() override { Events.push_back("show"); }
    void CloseWindow() override { Events.push_back("close"); }
};

struct Customizer : ::testing::Test, MetricsStore {
    platform::Registry user{hives, false}; // no administrator rights
    RecordingProgress progress;
    AnnouncementLog announcements;
    ScriptedQuestions questions;
    RecordingView view;
    IconCustomizer customizer{registry, announcements, questions, view, progress};
    IconCustomizer restricted{user, announcements, questions, view, progress};

    Customizer()
    {
        announcements.Snapshot = [this] { return Both(); };
    }

    // Reads an item's stored location through its key, path and value names.
    std::string Stored(const char* id) const
    {
        return GetRegistryString(registry, GetKeyName(id), GetPathName(id), GetValueName(id));
    }
    // Sets every item that RestoreAll covers, RUN included, to one location.
    void StoreEvery(const std::string& location)
    {
        for (const char* id : RestoreAllIDs())
            SetRegistryString(registry, GetKeyName(id), GetPathName(id), GetValueName(id), location);
    }
    // Counts admin message boxes and checks the title, icon and buttons of each one.
    std::size_t AdminMessages() const
    {
        std::size_t count = 0;
        for (const MessageBoxRequest& box : questions.AskedOf<MessageBoxRequest>())
            if (box.Text == AdminText) {
                EXPECT_EQ(box.Title, "GlimworthCustomizeIcons");
                EXPECT_EQ(box.Icon, MessageIcon::Critical);
                EXPECT_EQ(box.Buttons, MessageButtons::OK);
                ++count;
            }
        return count;
    }
};

TEST_F(Customizer, CancellingTheChangeKeepsEverything)
{
    customizer.SelectIcon("HARDDRIVE");
    questions.CancelChangeIcon();
    customizer.ChangeIcon();
    // The dialog opens on the current location, split into file "shell32.dll" and index 8.
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"change icon dialog: shell32.dll,8"});
    EXPECT_EQ(questions.AskedOf<ChangeIconRequest>()[0].Filter, "Icon Files (*.ico)|*.ico");
    // No machine hive file means nothing was written under the machine root.
    EXPECT_FALSE(std::filesystem::exists(hives.MachineFile));
    EXPECT_TRUE(view.Events.empty());
    EXPECT_EQ(customizer.CurrentIconID(), "HARDDRIVE");
}

TEST_F(Customizer, AChangedShellIconIsStoredAndRebuildsTheCacheOnOK)
{
    customizer.SelectIcon("HARDDRIVE");
    // The file name itself holds a comma; the stored text is "file,index", and reopening splits at
    // the last comma, giving back this name and 5.
    questions.ChooseIcon("/usr/lib/icons,old/disks.dll", 5);
    customizer.ChangeIcon();
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::LocalMachine,
                                "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Icons", "8"),
              "/usr/lib/icons,old/disks.dll,5");
    EXPECT_EQ(view.Events, std::vector<std::string>{"reload"});
    EXPECT_EQ(customizer.CurrentIconID(), "MYCOMPUTER") << "the reloaded window selects My Computer";
    EXPECT_TRUE(customizer.ShellIconsChanged());

    customizer.SelectIcon("HARDDRIVE");
    questions.CancelChangeIcon();
    customizer.ChangeIcon();
    const ChangeIconRequest reopened = questions.AskedOf<ChangeIconRequest>().back();
    EXPECT_EQ(reopened.FileName, "/usr/lib/icons,old/disks.dll");
    EXPECT_EQ(reopened.Index, 5);

    customizer.OK();
    EXPECT_EQ(view.Events, (std::vector<std::string>{"reload", "hide", "close"}));
    // With no icon size stored, only the two depth announcements are made.
    EXPECT_EQ(announcements.Seen.size(), 2u) << "no icon size stored: the depth half only";
    EXPECT_EQ(progress.Events.back(), "close");
}

TEST_F(Customizer, ChangingOrRestoringOnlyClassItemsNeedsNoRebuild)
{
    // No icon is selected first, so the change goes to the selection already current; it is stored
    // under the current user.
    questions.ChooseIcon("/icons/pc.ico", 0);
    customizer.ChangeIcon();
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser,
                                "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\"
                                "{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\DefaultIcon",
                                ""),
              "/icons/pc.ico,0");
    customizer.SelectIcon("CONTROLPANEL");
    customizer.UseDefault();
    // Only class items changed, so OK just hides and closes, with no announcements and no progress
    // window.
    customizer.OK();
    EXPECT_FALSE(customizer.ShellIconsChanged());
    EXPECT_TRUE(announcements.Seen.empty());
    EXPECT_TRUE(progress.Events.empty());
    EXPECT_EQ(view.Events, (std::vector<std::string>{"reload", "reload", "hide", "close"}));
}

TEST_F(Customizer, UseDefaultOnTheRecycleBinResetsBothOfItsIcons)
{
    SetRegistryString(registry, GetKeyName("RECYCLEBINEMPTY"), GetPathName("RECYCLEBINEMPTY"), "empty", "/e.ico,0");
    SetRegistryString(registry, GetKeyName("RECYCLEBINFULL"), GetPathName("RECYCLEBINFULL"), "full", "/f.ico,0");
    customizer.SelectIcon("RECYCLEBINEMPTY");
    customizer.UseDefault();
    // The full bin's path key is removed, so reading its location falls back to the default.
    EXPECT_EQ(GetIconPath(registry, "RECYCLEBINFULL"), "shell32.dll,32");
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, GetPathName("RECYCLEBINFULL")));
}

TEST_F(Customizer, ARefusedMachineEntryIsFoundByReadingItBack)
{
    SetRegistryString(registry, GetKeyName("HARDDRIVE"), GetPathName("HARDDRIVE"), "8", "/old.ico,0");
    restricted.SelectIcon("HARDDRIVE");
    // Two OK answers are queued: one for the refused change, one for the refused UseDefault that
    // follows.
    questions.ChooseIcon("/new.ico", 0).AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    restricted.ChangeIcon();
    EXPECT_EQ(AdminMessages(), 1u);
    EXPECT_TRUE(view.Events.empty()) << "no reload after a refused change";
    // The refusal is found by reading the entry back and finding the old location.
    EXPECT_EQ(Stored("HARDDRIVE"), "/old.ico,0");

    restricted.UseDefault();
    EXPECT_EQ(AdminMessages(), 2u);
    // A refused UseDefault still reloads the list, unlike a refused change.
    EXPECT_EQ(view.Events, std::vector<std::string>{"reload"});
    EXPECT_EQ(Stored("HARDDRIVE"), "/old.ico,0");
    EXPECT_FALSE(restricted.ShellIconsChanged());
}

TEST_F(Customizer, RestoreAllAsksFirst)
{
    StoreEvery("/mine.ico,0");
    const std::string before = TempFolder::Read(hives.MachineFile);
    questions.AnswerMessageBox(AnswerNo);
    customizer.RestoreAll();
    const MessageBoxRequest asked = questions.AskedOf<MessageBoxRequest>().at(0);
    EXPECT_EQ(asked.Text, "Restore the default icon of every item?");
    EXPECT_EQ(asked.Buttons, MessageButtons::YesNo);
    // Comparing the machine hive's bytes shows that answering No writes nothing.
    EXPECT_EQ(TempFolder::Read(hives.MachineFile), before);
    EXPECT_TRUE(view.Events.empty());

    questions.AnswerMessageBox(AnswerYes);
    customizer.RestoreAll();
    for (const char* id : RestoreAllIDs())
        EXPECT_EQ(GetIconPath(registry, id), GetDefault(id)) << id;
    // RUN is cleared to an empty value.
    EXPECT_EQ(Stored("RUN"), "") << "RUN too, though no list shows it";
    EXPECT_EQ(view.Events, std::vector<std::string>{"reload"});
    EXPECT_TRUE(customizer.ShellIconsChanged());
}

TEST_F(Customizer, RestoreAllWithoutRightsReportsEachRefusedItem)
{
    StoreEvery("/mine.ico,0");
    // One Yes to the question, then one OK for each of the 26 refused items.
    questions.AnswerMessageBox(AnswerYes);
    for (int refused = 0; refused < 26; ++refused)
        questions.AnswerMessageBox(AnswerOK);
    restricted.RestoreAll();
    EXPECT_EQ(AdminMessages(), 26u) << "25 Shell Icons items, Program Group twice";
    EXPECT_EQ(Stored("MYDOCUMENTS"), "") << "the user's own entries go";
    // RUN, being refused, keeps its location.
    EXPECT_EQ(Stored("RUN"), "/mine.ico,0");
    EXPECT_EQ(view.Events, std::vector<std::string>{"reload"});
}

TEST_F(Customizer, RepairSetsThirtyTwoBitIconsAndRebuildsWhileHidden)
{
    Store(ShellIconDepth, "4");
    questions.AnswerMessageBox(AnswerNo);
    customizer.RepairIcons();
    // Answering No leaves the depth at 4 and the size absent.
    EXPECT_EQ(Both(), "4/absent");
    EXPECT_TRUE(view.Events.empty());
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Icon, MessageIcon::Exclamation);

    questions.AnswerMessageBox(AnswerYes);
    customizer.RepairIcons();
    EXPECT_EQ(Both(), "32/32");
    // After storing 32/32, the rebuild lowers and restores both values, while the window is hidden
    // and then shown.
    EXPECT_EQ(announcements.Seen, (std::vector<std::string>{"31/32", "32/32", "32/31", "32/32"}));
    EXPECT_EQ(view.Events, (std::vector<std::string>{"hide", "show"})) << "shown again, not reloaded";
}

} // namespace
} // namespace glimworth::icons::test
