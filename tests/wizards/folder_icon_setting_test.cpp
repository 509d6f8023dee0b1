/*
 * Tests SetFolderIcon and RemoveFolderIcon against a real temporary folder, using scripted
 * message-box answers and a desktop that records its set and unset calls. Each test gets a fresh
 * Photos folder and a small icon file from the fixture and calls the functions. It then checks the
 * desktop.ini text, which files exist, the message-box transcript and the recorded desktop calls.
 * Refused or failing calls must leave the folder as it was and the desktop uncalled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "glimworth/wizards/folder_icon_setting.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"
#include "wizards/wizard_test_support.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// A file that opens for reading and fails when read.
constexpr const char* Unreadable = "/proc/self/mem";

// Members are initialised in declaration order, so place must come first: folder and icon are
// paths inside its temporary directory, and the constructor then makes folder a directory.
struct FolderIconSetting : ::testing::Test {
    TempFolder place;
    ScriptedQuestions questions;
    RecordingDesktop desktop;
    std::string folder = place.File("Photos");
    std::string icon = place.Write("mine.ico", "ICON-BYTES");

    FolderIconSetting() { std::filesystem::create_directory(folder); }
    std::string Ini() const { return TempFolder::Read(folder + "/desktop.ini"); }
    // An empty iconPath stands for the fixture's icon; copy chooses whether the icon is copied
    // into the folder, and the fourth field is always passed empty here.
    bool Set(bool copy = true, const std::string& iconPath = "")
    {
        return SetFolderIcon({folder, iconPath.empty() ? icon : iconPath, copy, ""}, questions, desktop);
    }
};

// With copy on, the icon is copied in as folder.ico, desktop.ini names it relative to the folder,
// and the desktop is told the folder path with a trailing slash followed by the copy's full path.
TEST_F(FolderIconSetting, CopiesTheIconAndWritesANewDesktopIni)
{
    ASSERT_TRUE(Set());
    // The file holds the section line and then one key per line, each ending in CRLF.
    EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nIconFile=folder.ico\r\nIconIndex=0\r\n");
    EXPECT_EQ(TempFolder::Read(folder + "/folder.ico"), "ICON-BYTES");
    EXPECT_EQ(desktop.Calls, (std::vector<std::string>{"set " + folder + "/ " + folder + "/folder.ico"}));
    // Only the copy and desktop.ini are new: no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// An icon that already lies under the folder is not copied, and neither is any icon when copy is
// off; in both cases IconFile holds the icon's full path.
TEST_F(FolderIconSetting, AnIconInsideTheFolderOrWithoutCopyIsNamedByItsPath)
{
    const std::string inside = place.Write("Photos/sub/in.ico", "IN");
    ASSERT_TRUE(Set(true, inside));
    EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nIconFile=" + inside + "\r\nIconIndex=0\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/folder.ico"));

    // The second call must start without a desktop.ini, so the first call's file is removed.
    std::filesystem::remove(folder + "/desktop.ini");
    ASSERT_TRUE(Set(false));
    EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nIconFile=" + icon + "\r\nIconIndex=0\r\n");
}

// Against an existing desktop.ini, ten rewrites still leave one IconIndex and one IconFile line,
// in that order and with IconFile as a full path, so repeated sets replace the keys instead of
// adding more.
TEST_F(FolderIconSetting, TenRewritesThenRemoveLeaveNoDesktopIni)
{
    place.Write("Photos/desktop.ini", "[.ShellClassInfo]\r\nIconFile=old.ico\r\n");
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(Set());
    EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nIconIndex=0\r\nIconFile=" + folder + "/folder.ico\r\n");
    // Removal deletes desktop.ini here, since only the icon keys were in it, yet keeps the copied
    // folder.ico; the desktop's last call is unset with the slash-ended folder.
    ASSERT_TRUE(RemoveFolderIcon(folder, questions, desktop));
    EXPECT_FALSE(std::filesystem::exists(folder + "/desktop.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/folder.ico"));
    EXPECT_EQ(desktop.Calls.back(), "unset " + folder + "/");
}

// Removing from a folder with no desktop.ini succeeds and creates nothing. With other keys present
// only IconFile and IconIndex are dropped, and a folder path given with a trailing slash works the
// same.
TEST_F(FolderIconSetting, RemoveKeepsOtherLinesAndMissingFilesChangeNothing)
{
    ASSERT_TRUE(RemoveFolderIcon(folder, questions, desktop));
    EXPECT_FALSE(std::filesystem::exists(folder + "/desktop.ini"));
    place.Write("Photos/desktop.ini", "[.ShellClassInfo]\r\nIconFile=a\r\nIconIndex=0\r\nInfoTip=Hi\r\n");
    ASSERT_TRUE(RemoveFolderIcon(folder + "/", questions, desktop));
    EXPECT_EQ(Ini(), "[.ShellClassInfo]\r\nInfoTip=Hi\r\n");
}

TEST_F(FolderIconSetting, RefusesWhatItCannotUse)
{
    // The check asks for a folder: the default text, a file and a missing path fail.
    for (const std::string& bad : {std::string("[no folder selected]"), icon, place.File("gone")}) {
        // Each bad folder is tried with both calls, so two OK answers are queued per round: three
        // rounds give the six folder messages expected below.
        questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
        EXPECT_FALSE(SetFolderIcon({bad, icon, true, ""}, questions, desktop));
        EXPECT_FALSE(RemoveFolderIcon(bad, questions, desktop));
    }
    // The default text, a missing file and a folder are each refused as an icon, one message
    // apiece, for nine messages in all.
    for (const std::string& badIcon : {std::string("[no icon selected]"), place.File("none.ico"), folder}) {
        questions.AnswerMessageBox(AnswerOK);
        EXPECT_FALSE(Set(true, badIcon));
    }
    std::vector<std::string> expected(6, "message box: Please select a folder.");
    expected.insert(expected.end(), 3, "message box: Please select a valid icon.");
    EXPECT_EQ(questions.Transcript(), expected);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(desktop.Calls.empty());
}

// desktop.ini is a link to a file that fails when read, so both calls must give up before writing:
// no folder.ico appears, the link stays, and the desktop is never called.
TEST_F(FolderIconSetting, AnUnreadableDesktopIniIsRefusedWithNothingWritten)
{
    std::filesystem::create_symlink(Unreadable, folder + "/desktop.ini");
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Set());
    EXPECT_FALSE(RemoveFolderIcon(folder, questions, desktop));
    ASSERT_EQ(questions.Transcript().size(), 2u);
    // Only the prefix is checked; the error text after the colon is not pinned.
    EXPECT_TRUE(questions.Transcript()[0].starts_with("message box: The folder icon could not be set.  desktop.ini: "));
    EXPECT_TRUE(questions.Transcript()[1].starts_with("message box: The folder icon could not be removed.  desktop.ini: "));
    EXPECT_FALSE(std::filesystem::exists(folder + "/folder.ico"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/desktop.ini"));
    EXPECT_TRUE(desktop.Calls.empty());
}

TEST_F(FolderIconSetting, ADesktopIniThatIsNoFileIsRefusedWithoutWaiting)
{
    // A pipe would keep the reader waiting for a writer that never comes.
    ASSERT_EQ(::mkfifo((folder + "/desktop.ini").c_str(), 0600), 0);
    // One OK is queued for the single message that Set shows.
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Set());
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message box: The folder icon could not be set.  desktop.ini: Invalid argument"}));
    // The fifo is left in place, not replaced by a written file.
    EXPECT_EQ(std::filesystem::status(folder + "/desktop.ini").type(), std::filesystem::file_type::fifo);
}

// The icon to copy is a link to an unreadable file: the copy fails, the message names broken.ico,
// the folder's existing folder.ico keeps its OLD bytes, and no desktop.ini is written.
TEST_F(FolderIconSetting, AFailedCopyKeepsTheOldFolderIcon)
{
    place.Write("Photos/folder.ico", "OLD");
    std::filesystem::create_symlink(Unreadable, place.File("broken.ico"));
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Set(true, place.File("broken.ico")));
    EXPECT_TRUE(questions.Transcript()[0].starts_with("message box: The folder icon could not be set.  broken.ico: "));
    EXPECT_EQ(TempFolder::Read(folder + "/folder.ico"), "OLD");
    EXPECT_FALSE(std::filesystem::exists(folder + "/desktop.ini"));
}

} // namespace
