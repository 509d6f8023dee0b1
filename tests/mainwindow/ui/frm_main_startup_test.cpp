/*
 * Start-up and shutdown tests for the main window, driven by a settings file written to a
 * temporary data folder before StartUp reads it. They check how stored values shape the window
 * size, view toggles, zoom and recent-file menu, and how an unreadable zoom resets the view. They
 * also check how closing asks the save question and writes settings back, how recent entries
 * reorder, and where start-up message boxes appear relative to the screen and the window.
 */
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/editor_questions.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/centred_windows.h"
#include "glimworth/services/ui/frm_message.h"
#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"
#include "support/start_up_environment.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"

using namespace glimworth;

namespace {
// opened records each path passed to the open command; saveAnswers is consumed in order by the
// save-changes command, with asked counting calls, so a test both scripts the replies and checks
// how many were asked.
struct WindowStartUp : test::WindowStartUpFixture {
    std::vector<std::string> opened;
    std::vector<int16_t> saveAnswers; // AskSaveChanges answers, in order
    int asked = 0;

    void SetUp() override
    {
        // at() throws std::out_of_range once asked runs past the scripted answers, so an
        // unexpected extra save question fails the test rather than reading past the vector.
        window.SetDocumentCommands({[this](const std::string& path) { opened.push_back(path); },
                                    [this] { return saveAnswers.at(static_cast<std::size_t>(asked++)); }});
    }
    std::string SettingsFile() const { return environment.DataFolder + "settings.xml"; }
    void WriteSettings(SettingValues values) const { WriteTestSettings(environment, values); }
    // An ASSERT inside this void helper returns only from the helper, so the calling test keeps
    // running after a quit, but gtest still records the failure.
    void StartUp() { ASSERT_FALSE(window.StartUp(questions, environment).Quit); }
};
} // namespace

TEST_F(WindowStartUp, FreshSettingsOpenAMaximisedWindowWithTheDefaultView)
{
    // With no settings file the window opens maximised, with grid off, fit-in-window on, the grid
    // preview background, the inspector shown and a single disabled placeholder in the recent
    // list, and it writes a use count of 1.
    StartUp();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.windowTitle(), "untitled - Tarnwick Glimworth");
    EXPECT_FALSE(window.ShowGrid());
    EXPECT_FALSE(Action("mnuGrid")->isChecked());
    EXPECT_TRUE(window.FitInWindow());
    EXPECT_TRUE(Action("mnuAuto")->isChecked());
    EXPECT_TRUE(Action("mnuPreviewGrid")->isChecked());
    EXPECT_TRUE(Action("mnuInspector")->isChecked());
    EXPECT_TRUE(window.findChild<QWidget*>("picInspector")->isVisible());
    EXPECT_EQ(Action("mnuRecent1")->text(), "Recent List");
    EXPECT_FALSE(Action("mnuRecent1")->isEnabled());
    EXPECT_FALSE(Action("mnuRecent2")->isVisible());
    EXPECT_FALSE(window.findChild<QListWidget*>("lstLog")->isVisible());
    EXPECT_EQ(Stored("NumberOfUses"), "1");
}

TEST_F(WindowStartUp, StoredSettingsShapeTheWindowAndTheView)
{
    WriteSettings({{"State", "0"}, {"Width", "9000"}, {"Height", "7005"}, {"Grid", "1"}, {"Pixelsize", "60"},
                   {"FitInWindow", "0"}, {"PreviewBackground", "1"}, {"ShowInspector", "0"},
                   {"RecentFile1", "/icons/one.ico"}, {"RecentFile2", "/icons/a&b.cur"}});
    environment.CommandLine = "/log";
    StartUp();
    EXPECT_FALSE(window.isMaximized());
    // Stored sizes are 15 times the pixel size: 9000 / 15 = 600 wide and 7005 / 15 = 467 high, and
    // State 0 leaves the window unmaximised.
    EXPECT_EQ(window.size(), QSize(600, 467));
    EXPECT_TRUE(window.ShowGrid());
    EXPECT_TRUE(Action("mnuGrid")->isChecked());
    EXPECT_TRUE(window.MainToolbarButton(MainButton::Grid)->isChecked());
    EXPECT_FALSE(window.FitInWindow());
    EXPECT_FALSE(Action("mnuAuto")->isChecked());
    EXPECT_LE(window.PixelSize(), 48) << "a stored zoom above 48 is brought into range";
    // PreviewBackground 1 selects white, where fresh settings select the grid.
    EXPECT_TRUE(Action("mnuPreviewWhite")->isChecked());
    EXPECT_FALSE(Action("mnuPreviewGrid")->isChecked());
    EXPECT_FALSE(Action("mnuInspector")->isChecked());
    EXPECT_FALSE(window.findChild<QWidget*>("picInspector")->isVisible());
    EXPECT_EQ(Action("mnuRecent1")->text(), "one.ico");
    EXPECT_TRUE(Action("mnuRecent1")->isEnabled());
    // An ampersand in a file name is doubled so the menu shows it literally instead of taking it
    // as a mnemonic marker.
    EXPECT_EQ(Action("mnuRecent2")->text(), "a&&b.cur");
    EXPECT_TRUE(Action("mnuRecent2")->isVisible());
    EXPECT_FALSE(Action("mnuRecent3")->isVisible());
    // The /log command line is what makes the log list visible here.
    EXPECT_TRUE(window.findChild<QListWidget*>("lstLog")->isVisible());
}

TEST_F(WindowStartUp, AnUnreadableZoomTakesTheRecoveryView)
{
    WriteSettings({{"Pixelsize", "abc"}, {"FitInWindow", "0"}, {"PreviewBackground", "2"}});
    StartUp();
    // A zoom that does not parse resets the whole view: grid on, fit-in-window on despite the
    // stored 0, and the grid preview despite the stored 2.
    EXPECT_TRUE(window.ShowGrid());
    EXPECT_TRUE(window.FitInWindow());
    EXPECT_TRUE(Action("mnuPreviewGrid")->isChecked());
}

TEST_F(WindowStartUp, ClosingAsksOnceAndWritesTheWindowSettings)
{
    WriteSettings({{"State", "0"}, {"Width", "9000"}, {"Height", "7005"}, {"Startup", "2"}});
    StartUp();
    // A snapshot taken after start-up, so the cancelled exit can be shown to leave the file
    // unchanged byte for byte.
    const std::string atStart = TempFolder::Read(SettingsFile());

    // Cancel keeps the window and writes nothing.
    saveAnswers = {AnswerCancel, AnswerNo};
    // Cancel aborts this exit; the scripted No is used later by FormUnload, which is why asked
    // ends at 2.
    window.mnuExitClick();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TempFolder::Read(SettingsFile()), atStart);
    EXPECT_EQ(state.Dialogs.Answer, AnswerCancel);

    window.mnuGridClick();
    window.mnuZoomInClick();
    window.mnuPreviewTransparentClick();
    window.resize(700, 500);
    window.FormUnload();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Stored("State"), "0");
    // The 700 x 500 resize is stored at 15 times: 700 * 15 = 10500 and 500 * 15 = 7500.
    EXPECT_EQ(Stored("Width"), "10500");
    EXPECT_EQ(Stored("Height"), "7500");
    EXPECT_EQ(Stored("Grid"), "1");
    EXPECT_EQ(Stored("FitInWindow"), "0");
    EXPECT_EQ(Stored("Pixelsize"), std::to_string(window.PixelSize()));
    // The transparent preview command is stored as 2; ShowInspector keeps its default of 1.
    EXPECT_EQ(Stored("PreviewBackground"), "2");
    EXPECT_EQ(Stored("ShowInspector"), "1");
    EXPECT_EQ(Stored("Startup"), "2");
    EXPECT_TRUE(std::filesystem::exists(environment.DataFolder + "messages.xml"));

    // A second close request asks nothing more.
    window.show();
    // Once unloaded, a further close does not call the save command again.
    window.close();
    EXPECT_EQ(asked, 2);
}

TEST_F(WindowStartUp, RecentEntriesMoveToTheTopBeforeTheyOpen)
{
    // With E first, triggering the third entry moves C to the top and shifts E and D down one,
    // while B below it stays put.
    WriteSettings({{"RecentFile1", "/i/E.ico"}, {"RecentFile2", "/i/D.ico"}, {"RecentFile3", "/i/C.ico"},
                   {"RecentFile4", "/i/B.ico"}});
    StartUp();
    Action("mnuRecent3")->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{"/i/C.ico"});
    EXPECT_EQ(Action("mnuRecent1")->text(), "C.ico");
    EXPECT_EQ(Action("mnuRecent2")->text(), "E.ico");
    EXPECT_EQ(Action("mnuRecent3")->text(), "D.ico");
    EXPECT_EQ(Action("mnuRecent4")->text(), "B.ico");

    Action("mnuRecent1")->trigger();
    EXPECT_EQ(opened.back(), "/i/C.ico");
    // Called directly with 4, RMenu reorders the list, moving B, the fourth entry, to the top.
    window.RMenu(4);
    EXPECT_EQ(Action("mnuRecent1")->text(), "B.ico");
}

// The questions start-up asks open over the main window once it is up, and
// in the middle of the screen before: never where the window was before the
// window system placed it.
TEST_F(WindowStartUp, ItsMessagesOpenOnTheScreenBeforeTheWindowIsUpAndOnTheWindowAfter)
{
    // Real EditorQuestions boxes and an application-wide CentredWindows are used, so the measured
    // positions are those of actual dialogs.
    const CentredWindows centred(*qApp);
    EditorQuestions boxes(&window, state.UseNewFont, &state.MessagesXml);
    WriteSettings({{"State", "0"}, {"Width", "9000"}, {"Height", "7005"}, {"Startup", "2"}, {"NumberOfUses", "3"}});
    environment.ZlibEnabled = false;   // a notice before the window is shown
    environment.ScreenBitsPerPixel = 8; // a question after
    const QRect workArea = QApplication::primaryScreen()->availableGeometry();
    // Moving the window off-centre separates the window's centre from the screen's, which the
    // inequality check below needs to tell the two placements apart.
    window.move(workArea.topLeft() + QPoint(10, 20)); // away from the middle

    QPoint notice;
    QPoint question;
    QPoint windowCentre;
    // Each handler records where its box appeared and clicks it closed, so start-up can go on to
    // the next step.
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        notice = box.frameGeometry().center();
        box.button(QMessageBox::Ok)->click();
    });
    WhenModal<frmMessage>([&](frmMessage& box) {
        question = box.frameGeometry().center();
        windowCentre = window.frameGeometry().center();
        box.cmdYes->click();
    });
    ASSERT_FALSE(window.StartUp(boxes, environment).Quit);

    // Two pixels of Manhattan slack absorb rounding in the frame centres.
    const auto near = [](QPoint at, QPoint expected) { return (at - expected).manhattanLength() <= 2; };
    EXPECT_TRUE(near(notice, workArea.center())) << notice.x() << "," << notice.y();
    EXPECT_NE(windowCentre, workArea.center());
    EXPECT_TRUE(near(question, windowCentre)) << question.x() << "," << question.y();
}
