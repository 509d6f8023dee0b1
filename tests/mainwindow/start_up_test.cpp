/*
 * Tests the three start-up steps, run in order. BeginStartUp decides on the splash,
 * OpenFirstDocument prepares the first document from the Startup setting and the command line, and
 * FinishStartUp shows the start-up windows through a recording shell and writes the settings. The
 * fixture runs all three on a temporary environment and records the windows shown and the paths
 * opened. Reading stored settings back from disk lets each test tell what was written from what
 * stayed in memory.
 */
#include "glimworth/mainwindow/start_up.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "glimworth/document/document_operations.h"
#include "glimworth/services/xml_store.h"
#include "support/fake_user_environment.h"
#include "support/recording_shell_windows.h"
#include "support/scripted_questions.h"
#include "support/start_up_environment.h"
#include "support/unusable_homes.h"

namespace glimworth {
namespace {

struct StartUpRun : ::testing::Test {
    TempFolder folder;
    StartUpEnvironment environment = TestEnvironment(folder);
    EditorState state;
    RecordingShellWindows windows;
    DocumentView view;
    ScriptedQuestions questions;
    std::vector<std::string> opened;
    StartUpBegun begun;
    FirstDocument first;

    std::string SettingsFile() const { return environment.DataFolder + "settings.xml"; }
    void WriteSettings(SettingValues values) const { WriteTestSettings(environment, values); }
    std::string Stored(const std::string& key) const { return StoredSetting(environment, key); }
    // Opening binds the document to the file and shows one 16 x 16 image.
    void Open(const std::string& path)
    {
        opened.push_back(path);
        // Clearing first keeps the document at the single image the tests expect.
        state.Document.ClearImages();
        AddIcon(state, view, 15, 15, 8, 0);
        state.Document.FileName = path;
        state.Document.FileNamed = true;
    }
    StartUpEnd Run()
    {
        // Cleared so Shown and DefaultEditorChecks see only this run's windows.
        windows.Shown.clear();
        begun = BeginStartUp(state, questions, environment);
        first = OpenFirstDocument(state, view, questions, environment.CommandLine,
                                  [this](const std::string& path) { Open(path); });
        // The last step learns only whether the file came from the command line; the tests show
        // the start dialog is then left out.
        return FinishStartUp(state, questions, environment, first.FileFromCommandLine, windows);
    }
    bool Shown(const std::string& window) const
    {
        return std::find(windows.Shown.begin(), windows.Shown.end(), window) != windows.Shown.end();
    }
    // Keeps what follows the prefix "default editor ", which is 15 characters long.
    std::vector<std::string> DefaultEditorChecks() const
    {
        std::vector<std::string> checks;
        for (const std::string& window : windows.Shown)
            if (window.rfind("default editor ", 0) == 0)
                checks.push_back(window.substr(15));
        return checks;
    }
    void ExpectOneImage(int16_t maxX, int16_t maxY, int16_t depth) const
    {
        ASSERT_EQ(state.Document.LastIcon, 0);
        EXPECT_EQ(state.Document.Info(0), (IconImageInfo{maxY, maxX, depth, 0, 0}));
    }
};

// With no settings file the run is a first run: splash, one untitled 32 x 32 image at 32 bits
// counted as saved, and the file-types window before the start dialog. A use count of 1 and ExitOK
// False are written, and no messages file is made.
TEST_F(StartUpRun, WithoutSettingsStartsAFirstRunOnAnUntitledImage)
{
    const StartUpEnd end = Run();
    EXPECT_TRUE(begun.ShowSplash);
    ExpectOneImage(31, 31, 32);
    EXPECT_FALSE(state.Document.FileNamed);
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_FALSE(state.Document.CURMode || state.Document.ANIMode);
    EXPECT_EQ(state.Drawing.ToolIndex, 6);
    EXPECT_EQ(state.Drawing.PenShape, "SSquare");

    EXPECT_FALSE(end.Quit);
    EXPECT_EQ(windows.Shown, (std::vector<std::string>{"file types", "start dialog"}));

    EXPECT_EQ(Stored("NumberOfUses"), "1");
    EXPECT_EQ(Stored("ExitOK"), "False");
    EXPECT_EQ(Stored("UseFont"), "False");
    EXPECT_EQ(Stored("LastCheckedForUpdate"), "Mar 05 2024");
    EXPECT_FALSE(std::filesystem::exists(environment.DataFolder + "messages.xml"));
}

// Order: the reminder, the three default-editor checks as ico, ani, cur, then the start dialog.
TEST_F(StartUpRun, ALaterRunShowsItsWindowsInOrderAndSavesAfterTheStartDialog)
{
    WriteSettings({{"NumberOfUses", "5"}, {"LastCheckedForUpdate", "Jan 05 2024"}});
    windows.WhileShown = [this](const std::string& window) {
        // The dialogs change the settings in memory; start-up writes them after the start dialog.
        if (window == "start dialog")
            SetXMLString("Settings\\Startup", "2", state.SettingsXml);
        // The old date is still on disk while the reminder shows, so the new one is written only
        // afterwards.
        if (window == "update reminder") {
            EXPECT_EQ(Stored("LastCheckedForUpdate"), "Jan 05 2024");
        }
    };
    Run();
    EXPECT_EQ(windows.Shown, (std::vector<std::string>{"update reminder", "default editor ico", "default editor ani",
                                                       "default editor cur", "start dialog"}));
    EXPECT_EQ(Stored("Startup"), "2");
    EXPECT_EQ(Stored("LastCheckedForUpdate"), "Mar 05 2024");
}

// Startup 1 reopens RecentFile1 if that file exists and otherwise makes the default blank image.
// Startup 2 makes the blank image BlankIcon selects, with an unknown choice such as 9 giving the
// default. 0 or a value that is not a number shows the start dialog instead.
TEST_F(StartUpRun, TheStartupSettingChoosesTheFirstDocument)
{
    const std::string recent = folder.Write("icons/recent.ico", "x");
    struct Case {
        SettingValues Settings;
        bool Opens;
        IconImageInfo Image;
        bool StartDialog;
    };
    const Case cases[] = {
        {{{"Startup", "1"}, {"RecentFile1", recent}}, true, {15, 15, 8, 0, 0}, false},
        {{{"Startup", "1"}, {"RecentFile1", folder.File("gone.ico")}}, false, {31, 31, 32, 0, 0}, false},
        {{{"Startup", "2"}, {"BlankIcon", "4"}}, false, {47, 47, 24, 0, 0}, false},
        {{{"Startup", "2"}, {"BlankIcon", "2"}}, false, {31, 31, 8, 0, 0}, false},
        {{{"Startup", "2"}, {"BlankIcon", "9"}}, false, {31, 31, 32, 0, 0}, false},
        {{{"Startup", "0"}}, false, {31, 31, 32, 0, 0}, true},
        {{{"Startup", "soon"}}, false, {31, 31, 32, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // Resetting keeps one case's document from reaching the next.
        state = EditorState{};
        opened.clear();
        WriteSettings(c.Settings);
        const StartUpEnd end = Run();
        EXPECT_EQ(!opened.empty(), c.Opens) << Stored("Startup");
        // The reopened file stays bound; a blank document is untitled.
        EXPECT_EQ(state.Document.FileNamed, c.Opens);
        if (c.Opens) {
            EXPECT_EQ(state.Document.FileName, recent);
        }
        ExpectOneImage(c.Image.MaxX, c.Image.MaxY, c.Image.BitDepth);
        EXPECT_FALSE(end.Quit);
        EXPECT_EQ(Shown("start dialog"), c.StartDialog) << Stored("Startup");
    }
}

// The command-line file opens after the recent one, so it ends up as the document, and the start
// dialog stays hidden even where Startup 0 would show it.
TEST_F(StartUpRun, AFileOnTheCommandLineOpensAfterTheRecentOneAndSkipsTheStartDialog)
{
    const std::string recent = folder.Write("recent.ico", "x");
    const std::string named = folder.Write("named.cur", "x");
    WriteSettings({{"Startup", "1"}, {"RecentFile1", recent}});
    environment.CommandLine = "\"" + named + "\" /log";
    Run();
    EXPECT_EQ(opened, (std::vector<std::string>{recent, named}));
    EXPECT_EQ(state.Document.FileName, named);
    EXPECT_TRUE(first.ShowLog);
    EXPECT_FALSE(Shown("start dialog"));

    WriteSettings({{"Startup", "0"}});
    environment.CommandLine = named;
    state = EditorState{};
    Run();
    EXPECT_TRUE(first.FileFromCommandLine);
    EXPECT_FALSE(first.ShowLog);
    EXPECT_FALSE(Shown("start dialog"));
}

// The use count rises by one each start. An empty count means a first run, with the file-types
// window and a count of 1; 32768, past the largest 16-bit value, counts as empty too, while 32767
// is kept as it is. The reminder shows when the last check is more than 30 days back or
// unreadable, and the check is then dated today. A first run shows no reminder but dates an empty
// check.
TEST_F(StartUpRun, CountsTheStartsAndDatesTheUpdateCheck)
{
    struct Case {
        const char* Uses;
        const char* LastChecked;
        bool FirstRun;
        bool Reminder;
        const char* StoredUses;
        const char* StoredDate;
    };
    const Case cases[] = {
        {"5", "Feb 03 2024", false, true, "6", "Mar 05 2024"}, // 31 days
        {"5", "Feb 04 2024", false, false, "6", "Feb 04 2024"}, // 30 days
        {"5", "last week", false, true, "6", "Mar 05 2024"}, // counts from 30 December 1899
        {"5", "0", false, true, "6", "Mar 05 2024"},
        {"", "Mar 01 2024", true, false, "1", "Mar 01 2024"},
        {"", "", true, false, "1", "Mar 05 2024"}, // the first run dates its check too
        {"32767", "Mar 01 2024", false, false, "32767", "Mar 01 2024"},
        {"32768", "Mar 01 2024", true, false, "1", "Mar 01 2024"},
        {"4.5", "Mar 01 2024", false, false, "5", "Mar 01 2024"},
    };
    for (const Case& c : cases) {
        state = EditorState{};
        WriteSettings({{"NumberOfUses", c.Uses}, {"LastCheckedForUpdate", c.LastChecked}});
        Run();
        EXPECT_EQ(Shown("file types"), c.FirstRun) << c.Uses;
        EXPECT_EQ(Shown("update reminder"), c.Reminder) << c.Uses << " " << c.LastChecked;
        EXPECT_EQ(Stored("NumberOfUses"), c.StoredUses) << c.Uses;
        EXPECT_EQ(Stored("LastCheckedForUpdate"), c.StoredDate) << c.LastChecked;
    }
}

// Without the settings every check is made; a CheckICO or CheckCUR that is present but not exactly
// True, such as true or 1, leaves that check out.
TEST_F(StartUpRun, ChecksTheDefaultEditorOnlyWhereExactlyTrue)
{
    WriteSettings({{"NumberOfUses", "3"}});
    Run();
    EXPECT_EQ(DefaultEditorChecks(), (std::vector<std::string>{"ico", "ani", "cur"}));

    state = EditorState{};
    WriteSettings({{"NumberOfUses", "3"}, {"CheckICO", "true"}, {"CheckCUR", "1"}});
    Run();
    EXPECT_EQ(DefaultEditorChecks(), (std::vector<std::string>{"ani"}));
}

// An exact True or False decides; any other value follows whether the font is installed. The
// result is written back as True or False.
TEST_F(StartUpRun, ChoosesTheFontFromTheSettingOrTheInstalledFonts)
{
    struct Case {
        const char* Stored;
        bool Installed;
        bool UseNewFont;
        const char* Written;
    };
    const Case cases[] = {
        {"yes", true, true, "True"},
        {"", false, false, "False"},
        {"False", true, false, "False"},
        {"True", false, true, "True"},
        {"true", false, false, "False"},
    };
    for (const Case& c : cases) {
        state = EditorState{};
        WriteSettings({{"UseFont", c.Stored}});
        environment.SegoeUIInstalled = c.Installed;
        Run();
        EXPECT_EQ(state.UseNewFont, c.UseNewFont) << c.Stored;
        EXPECT_EQ(Stored("UseFont"), c.Written) << c.Stored;
    }
}

// A settings file without an XML tag is read as empty, so its Splash=0 neither hides the splash
// nor stays in memory, while a proper messages file is read. Splash 0 in a proper file does hide
// the splash.
TEST_F(StartUpRun, StoresWithoutATagCountAsEmptyAndSplashFollowsItsSetting)
{
    folder.Write("data/settings.xml", "Splash=0 Startup=2");
    folder.Write("data/messages.xml", "<XML><Messages><DeleteIcon>True</DeleteIcon></Messages></XML>");
    Run();
    EXPECT_TRUE(begun.ShowSplash);
    EXPECT_EQ(GetXMLString("Messages\\DeleteIcon", state.MessagesXml, ""), "True");
    EXPECT_EQ(state.SettingsXml.find("Splash="), std::string::npos);

    state = EditorState{};
    WriteSettings({{"Splash", "0"}});
    Run();
    EXPECT_FALSE(begun.ShowSplash);
}

// On an 8-bit screen the user is asked under the ScreenColors key, and No quits before any
// settings file is written.
TEST_F(StartUpRun, ALowColourScreenAnsweredNoEndsWithoutWritingSettings)
{
    environment.ScreenBitsPerPixel = 8;
    questions.PressInMessageWindow(AnswerNo);
    const StartUpEnd end = Run();
    EXPECT_TRUE(end.Quit);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().at(0).Key, "ScreenColors");
}

// Without the compression library a critical notice is shown and start-up goes on.
TEST_F(StartUpRun, AMissingCompressionLibraryIsNoticedAndStartUpGoesOn)
{
    environment.ZlibEnabled = false;
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Run().Quit);
    const MessageBoxRequest notice = questions.AskedOf<MessageBoxRequest>().at(0);
    EXPECT_EQ(notice.Text, "A required file, zlib1.dll, is missing.  This file is needed in order to work with "
                           "compressed icons efficiently.  Glimworth will continue, however, compressed icons created "
                           "will not have as high a compression ratio.\r\n\r\nPlease reinstall Glimworth.");
    EXPECT_EQ(notice.Icon, MessageIcon::Critical);
    EXPECT_EQ(notice.Title, "Glimworth");
}

// Without a home folder the settings live in memory for the session; the
// user is told so, and start-up writes no file anywhere.
TEST_F(StartUpRun, WithoutAHomeFolderTheSettingsStayInMemoryAndTheUserIsTold)
{
    // The current folder is moved into an empty work folder, so a settings file written relative
    // to it would show up there.
    const auto previous = std::filesystem::current_path();
    std::filesystem::create_directory(folder.File("work"));
    std::filesystem::current_path(folder.File("work"));
    environment.DataFolder = "";
    environment.StoresInMemory = true;
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Run().Quit);
    EXPECT_EQ(state.SettingsFile, "");
    EXPECT_EQ(state.MessagesFile, "");
    EXPECT_EQ(GetXMLString("Settings\\NumberOfUses", state.SettingsXml, ""), "1");
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("work"))) << "no settings.xml below the current folder";
    const std::vector<MessageBoxRequest> told = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text, "No home folder was found for your account, so Glimworth cannot save your settings.  "
                            "They are kept only until Glimworth closes.");
    EXPECT_EQ(told[0].Icon, MessageIcon::Exclamation);
    std::filesystem::current_path(previous);
}

// A home in which the stores cannot be kept (here below a regular file):
// the user is told once where, the settings live and change in memory for
// the session, and nothing is written anywhere, the current folder included.
TEST_F(StartUpRun, AHomeThatCannotHoldTheStoresKeepsThemInMemoryAndSaysWhere)
{
    // The home lies below a regular file, so MachineEnvironment cannot create the data or config
    // folders and leaves both folder paths empty.
    TempFolder place;
    const std::string home = test::HomeBelowAFile(place);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(place.Path());
    environment = MachineEnvironment("", test::FakeUserEnvironment({{"HOME", home}}, ""));
    EXPECT_TRUE(environment.StoresInMemory);
    EXPECT_EQ(environment.DataFolder, "");
    EXPECT_EQ(environment.UserTemplatesFolder, "");
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Run().Quit);
    const std::vector<MessageBoxRequest> told = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Text, "Glimworth cannot create or write " + home + "/.local/share/Tarnwick/Glimworth and " + home +
                                "/.config/Tarnwick, so it cannot save your settings.  They are kept only until Glimworth closes.");
    EXPECT_EQ(told[0].Icon, MessageIcon::Exclamation);

    EXPECT_EQ(GetXMLString("Settings\\NumberOfUses", state.SettingsXml, ""), "1");
    SetXMLString("Settings\\Grid", "0", state.SettingsXml);
    EXPECT_EQ(GetXMLString("Settings\\Grid", state.SettingsXml, ""), "0");
    // Saving to the empty settings path fails, and the place still holds only the file the home
    // lies below.
    EXPECT_FALSE(SaveXMLFile(state.SettingsXml, state.SettingsFile));
    EXPECT_EQ(test::TreeOf(place), std::vector<std::string>{"a file"});
    std::filesystem::current_path(previous);
}

// A request puts the request window where the start dialog would stand, at the end of the same
// order. The use count rises only in memory, so the file on disk stays as written.
TEST_F(StartUpRun, ARequestShowsTheRequestDialogAndLeavesTheSettingsFileAlone)
{
    WriteSettings({{"Startup", "1"}, {"NumberOfUses", "2"}});
    const std::string before = TempFolder::Read(SettingsFile());
    std::filesystem::create_directory(folder.Path() / "out");
    environment.CommandLine = folder.Write(
        "request.xml", "<XML><Request><Request>ICON</Request><Filename>" + folder.File("out/made.ico") +
                           "</Filename></Request><Format>GWAPI</Format><Version>1</Version></XML>");
    Run();
    EXPECT_EQ(windows.Shown, (std::vector<std::string>{"update reminder", "default editor ico", "default editor ani",
                                                       "default editor cur", "request"}));
    EXPECT_TRUE(state.RequestMode);
    EXPECT_EQ(state.Document.FileName, folder.File("out/made.ico"));
    EXPECT_EQ(TempFolder::Read(SettingsFile()), before);
    EXPECT_EQ(GetXMLString("Settings\\NumberOfUses", state.SettingsXml, ""), "3") << "counted in memory";
}

} // namespace
} // namespace glimworth
