/*
 * Tests that the main window routes its dialogs through a recording shell-windows double, which
 * lists each window name it is asked to show, in order. The tests cover menu and key commands, the
 * save question before New, and the window sequence of a first start-up and its settings writes.
 * They also check that a splash setting of 0 suppresses the splash and that preferences with
 * Custom chosen asks nothing.
 */
#include <QAction>
#include <gtest/gtest.h>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/xml_store.h"
#include "support/recording_shell_windows.h"
#include "support/scripted_questions.h"
#include "support/start_up_environment.h"
#include "support/ui/main_window_fixture.h"

using namespace glimworth;

namespace {
// The added recorder's Shown list gathers one name per window request, so each test can compare
// the exact sequence.
struct WindowShell : test::WindowStartUpFixture {
    RecordingShellWindows windows;
};
} // namespace

TEST_F(WindowShell, TheCommandsOpenTheShellsDialogs)
{
    window.SetQuestions(questions);
    window.SetShellWindows(windows);
    for (const char* name : {"mnuPrint", "mnuOptions", "mnuUpdate", "mnuAbout"}) {
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
        Action(name)->trigger();
    }
    window.RunKeyCommand(KeyCommand::Preferences); // Alt+O
    // Four menu triggers plus the key command give five entries, with preferences twice because
    // both mnuOptions and Alt+O reach it.
    EXPECT_EQ(windows.Shown, (std::vector<std::string>{"print", "preferences", "update reminder", "about", "preferences"}));
    EXPECT_TRUE(state.Dialogs.AboutMode);

    // Setting the same windows again must not wire the actions a second time, so one more trigger
    // adds exactly one entry: 5 + 1 = 6.
    window.SetShellWindows(windows);
    Action("mnuAbout")->trigger();
    EXPECT_EQ(windows.Shown.size(), 6u) << "connected once";
}

TEST_F(WindowShell, NewShowsTheStartDialogAfterTheSaveQuestion)
{
    window.SetQuestions(questions);
    window.SetShellWindows(windows);
    state.Document.Saved = false;
    // Answers are used in order: the first New gets Cancel and stops before any window, and the
    // second gets No and goes on to the start dialog.
    questions.AnswerMessageBox(AnswerCancel).AnswerMessageBox(AnswerNo);
    window.mnuNewClick();
    EXPECT_TRUE(windows.Shown.empty()) << "cancelled";
    window.mnuNewClick();
    EXPECT_EQ(windows.Shown, std::vector<std::string>{"start dialog"});
}

TEST_F(WindowShell, AFirstStartShowsItsWindowsInOrderAndSavesAfterTheStartDialog)
{
    window.SetShellWindows(windows);
    // The callback runs while each window is up, so it can check state mid-sequence: the use count
    // is still unwritten at the start dialog, and the Startup value set there must reach the file
    // written afterwards.
    windows.WhileShown = [this](const std::string& shown) {
        if (shown == "start dialog") {
            EXPECT_EQ(Stored("NumberOfUses"), "(none)") << "not yet written";
            SetXMLString("Settings\\Startup", "2", state.SettingsXml);
        }
        if (shown == "close splash") {
            EXPECT_TRUE(window.isVisible());
        }
    };
    ASSERT_FALSE(window.StartUp(questions, environment).Quit);
    EXPECT_EQ(windows.Shown, (std::vector<std::string>{"splash", "close splash", "file types", "start dialog"}));
    EXPECT_EQ(Stored("NumberOfUses"), "1");
    EXPECT_EQ(Stored("Startup"), "2");
    EXPECT_FALSE(window.Banner().isNull());
}

TEST_F(WindowShell, WithoutTheSplashSettingNoSplashIsShown)
{
    // With these settings the splash-closing call is the only window request left.
    WriteTestSettings(environment, {{"Splash", "0"}, {"NumberOfUses", "3"}, {"LastCheckedForUpdate", "Mar 01 2024"},
                                    {"CheckICO", "False"}, {"CheckANI", "False"}, {"CheckCUR", "False"},
                                    {"Startup", "2"}});
    window.SetShellWindows(windows);
    ASSERT_FALSE(window.StartUp(questions, environment).Quit);
    EXPECT_EQ(windows.Shown, std::vector<std::string>{"close splash"});
}

TEST_F(WindowShell, PreferencesKeepCustomChosen)
{
    window.SetQuestions(questions);
    window.SetShellWindows(windows);
    window.mnuOptionsClick();
    EXPECT_EQ(windows.Shown, std::vector<std::string>{"preferences"});
    EXPECT_TRUE(questions.Asked().empty()) << "Custom stays Custom, nothing to say";
}
