/*
 * Tests the main editor window's toolbar pictures, the hotspot button, key routing, the status
 * bar, the shell launchers and the template choice kept across preferences. Each test works on the
 * shown `window` and its `state` from `WindowFixture`, adding images with `Add` before anything
 * that needs a current icon. Tests that open help, web pages, the customizer or templates call
 * `UseShell` first, so every one of those goes to the recording opener and launcher and the temp
 * `shellFolder`. Answers to message boxes are queued on `questions` before the action that asks,
 * and `Count` hooks a counter onto a menu entry before any key is sent.
 */
#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "glimworth/mainwindow/launchers.h"
#include "support/recording_shell_windows.h"
#include "glimworth/services/web_pages.h"
#include "glimworth/services/ui/image_box.h"
#include "glimworth/mainwindow/ui/inspector_panel.h"
#include "main_window_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
// Adds trigger counters to the window fixture so key tests can see which menu entries a key
// reached.
struct WindowToolbarAndKeys : WindowFixture {
    // Counts the triggers of a menu entry, enabling it first.
    int& Count(const char* name)
    {
        // Each counter lives on the heap so the reference handed back and the pointer in the
        // lambda stay valid when the vector grows; a plain vector of ints would move them on
        // reallocation.
        counts_.push_back(std::make_unique<int>(0));
        int* count = counts_.back().get();
        // A disabled action ignores both `trigger()` and its shortcut, so without this a count of
        // zero would prove nothing.
        Action(name)->setEnabled(true);
        QObject::connect(Action(name), &QAction::triggered, [count] { ++*count; });
        return *count;
    }

private:
    // Owns every counter made by `Count`, one heap int per call.
    std::vector<std::unique_ptr<int>> counts_;
};
} // namespace

TEST_F(WindowToolbarAndKeys, EveryButtonHasItsPicture)
{
    // Buttons are numbered from 1 up to `MainToolbarButtons`, which the loop includes.
    for (int index = 1; index <= frmMain::MainToolbarButtons; ++index) {
        QAction* button = window.MainToolbarButton(static_cast<MainButton>(index));
        // One check covers both cases: a separator must have no picture and every real button must
        // have one.
        EXPECT_EQ(button->isSeparator(), button->icon().isNull()) << index;
    }
    EXPECT_EQ(window.MainToolbarButton(MainButton::Hotspot)->toolTip(), "Set Hotspot");
    auto* favicon = Child<QToolBar>("tbrFavicon");
    ASSERT_NE(favicon, nullptr);
    // The favicon toolbar holds exactly one action.
    ASSERT_EQ(favicon->actions().size(), 1);
    EXPECT_FALSE(favicon->actions()[0]->icon().isNull());
    EXPECT_TRUE(favicon->actions()[0]->isEnabled()) << "follows the favicon wizard's menu entry";
}

TEST_F(WindowToolbarAndKeys, TheHotspotButtonKeepsTheCrosshairWhilePressed)
{
    // The canvas needs an image before the window can switch to cursor mode.
    Add(32, 32, 32);
    SwitchCURMode(state, window);
    const Qt::CursorShape toolPointer = Canvas()->cursor().shape();
    // The starting pointer must differ from the crosshair, or the later checks that it comes back
    // would pass trivially.
    ASSERT_NE(toolPointer, Qt::CrossCursor);
    // The menu entry and the toolbar button share one checked state, so triggering the menu checks
    // the button.
    Action("mnuSetHotspot")->trigger();
    EXPECT_TRUE(window.MainToolbarButton(MainButton::Hotspot)->isChecked());
    EXPECT_TRUE(window.HotspotMode());
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::CrossCursor);
    // Pressing an unrelated button must not take the crosshair away.
    window.MainToolbarButton(MainButton::Grid)->trigger();
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::CrossCursor) << "another button leaves hotspot mode on";
    window.MainToolbarButton(MainButton::Hotspot)->trigger();
    EXPECT_FALSE(window.HotspotMode()) << "the button turns it off again";
    EXPECT_EQ(Canvas()->cursor().shape(), toolPointer);
    // Hotspot mode is turned back on so the switch to icon mode below is what turns it off.
    window.MainToolbarButton(MainButton::Hotspot)->trigger();
    SwitchICOMode(state, window);
    EXPECT_FALSE(window.HotspotMode()) << "an icon has no hotspot";
    EXPECT_EQ(Canvas()->cursor().shape(), toolPointer);
}

TEST_F(WindowToolbarAndKeys, KeysReachTheWindowUnlessATextBoxEditsThem)
{
    // Two images go into the document before any key is sent.
    Add(16, 16, 32);
    Add(16, 16, 32);
    int& nudgeUp = Count("mnuNudgeUp");
    int& nudgeRight = Count("mnuNudgeRight");
    int& nudgeLeft = Count("mnuNudgeLeft");
    int& preferences = Count("mnuOptions");
    int& open = Count("mnuOpen");
    QWidget* canvas = Canvas();

    // A single Shift+PageUp triggers both the nudge-up and the nudge-right entries.
    Key(canvas, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(nudgeUp, 1);
    EXPECT_EQ(nudgeRight, 1);
    // Neither Ctrl+Left nor Ctrl+Shift+Left may reach nudge-left.
    Key(canvas, Qt::Key_Left, Qt::ControlModifier);
    Key(canvas, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(nudgeLeft, 0);
    // Alt+O opens preferences and must not be taken for the Open command.
    Key(canvas, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(preferences, 1);
    EXPECT_EQ(open, 0);
    Key(canvas, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(preferences, 1) << "Ctrl+O belongs to the menu";

    // Automatic zoom is switched off first so the keypad key is what sets the pixel size.
    window.UncheckAuto();
    Key(canvas, Qt::Key_Plus, Qt::KeypadModifier);
    // The window's zoom and the stored drawing zoom must agree after keypad plus.
    EXPECT_EQ(window.PixelSize(), state.Drawing.PixelSize);
    const int16_t zoomed = window.PixelSize();
    Key(canvas, Qt::Key_Return);
    EXPECT_EQ(window.PixelSize(), 1);
    // The zoom before Return was not already 1, so reaching 1 shows that Return changed it.
    EXPECT_NE(zoomed, 1);

    // Esc commits a floating selection.
    state.Sel.ResizeBuffer(0, 0);
    // A known colour goes into the selection's first pixel, so the document's pixel (0, 0) shows
    // whether Esc committed it.
    state.Sel.SelPixels.at(0, 0, 0) = RGB(9, 9, 9);
    state.Sel.Selected = true;
    Key(canvas, Qt::Key_Escape);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(state.Document.CurrentIcon, 0, 0, 0), RGB(9, 9, 9));

    // A delay box keeps its editing keys.
    SwitchANIMode(state, window);
    QLineEdit* delay = Strip()->DelayBox(0);
    // Shift+Left selects text inside the box, so it must not nudge the image.
    Key(delay, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(nudgeLeft, 0);
    state.Sel.Selected = true;
    // The line edit does not use Escape, so the key passes on to the window and drops the
    // selection.
    Key(delay, Qt::Key_Escape);
    EXPECT_FALSE(state.Sel.Selected) << "a key the box leaves alone comes on to the window";
}

TEST_F(WindowToolbarAndKeys, TheStatusBarHasFourPanelsThatEmptyOffTheCanvas)
{
    Add(32, 32, 32);
    // All four panels get text so a clearing that misses any one of them shows up.
    for (int panel = 1; panel <= 4; ++panel)
        window.SetStatusPanel(panel, "text " + std::to_string(panel));
    EXPECT_EQ(window.StatusPanelText(4), "text 4");
    QWidget* ground = Child("picBackground");
    QWidget* canvas = Canvas();
    // Moving to the centre of the canvas counts as being over it, so the panels keep their text.
    Mouse(ground, QEvent::MouseMove, canvas->geometry().center(), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.StatusPanelText(2), "text 2") << "still over the canvas";
    // A point two pixels inside the background's bottom-right corner lies off the canvas, so every
    // panel empties.
    Mouse(ground, QEvent::MouseMove, QPoint(ground->width() - 2, ground->height() - 2), Qt::NoButton, Qt::NoButton);
    for (int panel = 1; panel <= 4; ++panel)
        EXPECT_EQ(window.StatusPanelText(panel), "") << panel;
}

TEST_F(WindowToolbarAndKeys, LaunchersWaitForTheirDialogs)
{
    // Before shell windows are set these entries have nothing to open, so they stay disabled.
    for (const char* name : {"mnuPrint", "mnuOptions", "mnuUpdate", "mnuAbout"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;

    RecordingShellWindows windows;
    window.SetShellWindows(windows);
    for (const char* name : {"mnuPrint", "mnuOptions", "mnuUpdate", "mnuAbout"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    // About opens the window named "about" and also sets the dialog state's about flag.
    Action("mnuAbout")->trigger();
    EXPECT_EQ(windows.Shown, std::vector<std::string>{"about"});
    EXPECT_TRUE(state.Dialogs.AboutMode);
}

TEST_F(WindowToolbarAndKeys, HelpPagesAndTheCustomizerGoThroughTheShell)
{
    UseShell();
    // The Welcome page exists, so Help Topics opens it instead of reporting a missing file.
    shellFolder.Write("help/Welcome.htm", "<html></html>");
    Action("mnuHelpTopics")->trigger();
    Action("mnuContactUs")->trigger();
    // `UpdateWeb` opens the update page, which becomes the third recorded open.
    window.UpdateWeb();
    // Opens are recorded in call order: help page, support page, update page.
    ASSERT_EQ(opener.Opened.size(), 3u);
    EXPECT_NE(opener.Opened[0].find("Welcome.htm"), std::string::npos);
    EXPECT_EQ(opener.Opened[1], SupportPageAddress());
    EXPECT_EQ(opener.Opened[2], UpdatePageAddress());

    // The OK answer is queued before the tutorial, whose help file is missing, shows its message
    // box.
    questions.AnswerMessageBox(AnswerOK);
    Action("mnuTutorial")->trigger();
    EXPECT_EQ(questions.Transcript().back(),
              "message box: The Help file could not be found.  Please reinstall Glimworth.");

    // An empty file in the program folder is enough for the customizer to be started through the
    // launcher.
    shellFolder.Write("glimworthicons", "");
    Action("mnuCustomizeIcons")->trigger();
    EXPECT_EQ(launcher.Started, std::vector<std::string>{shellFolder.File("glimworthicons")});
}

// F1 with the help page present but nothing to show it names that cause and
// the page; each web page that nothing shows is reported once.
TEST_F(WindowToolbarAndKeys, HelpAndWebPagesThatNoProgramShowsAreReported)
{
    UseShell();
    const std::string page = shellFolder.Write("help/Welcome.htm", "<html></html>");
    // The opener reports failure, so each page that cannot be shown produces a message box.
    opener.Works = false;
    // One OK is queued for each of the three expected message boxes.
    for (int i = 0; i < 3; ++i)
        questions.AnswerMessageBox(AnswerOK);
    // The window must be active before F1 is sent so the key reaches its shortcut.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    Action("mnuContactUs")->trigger();
    window.UpdateWeb();
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message box: No program could show the Help file " + page + ".  Please install a web browser.",
                                        "message box: No program could show the web page " + SupportPageAddress() + ".  Please install a web browser.",
                                        "message box: No program could show the web page " + UpdatePageAddress() + ".  Please install a web browser."}));
}

TEST_F(WindowToolbarAndKeys, PreferencesKeepTheTemplateChoiceOrFallBackToTheDefault)
{
    UseShell();
    // "Windows Vista" is a built-in template holding a single 32 x 32 line with colour 4.
    WriteTemplate("Windows Vista", "32,32,4,0\n");
    WriteTemplate("Mine", "16,16,4,0\n", true);
    // A no-op at first; later it is swapped for code that must run while the preferences window is
    // shown.
    std::function<void()> dialog = [] {};
    RecordingShellWindows windows;
    // The recorder calls `dialog()` while a shell window is shown, so the swapped-in code runs in
    // the middle of preferences.
    windows.WhileShown = [&dialog](const std::string&) { dialog(); };
    window.SetShellWindows(windows);
    window.LoadTemplateList();
    auto* box = window.Inspector()->cboTemplates;
    // The list holds the two templates plus the "Custom" entry that the list ends with.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), "Windows Vista") << "the default";
    // An image gives the inspector something to report against the template.
    Add(32, 32, 32);

    window.SelectTemplate(1);
    ASSERT_EQ(box->currentText(), "Mine");
    // Alt+O opens preferences; with nothing changed, the template stays and no question is asked.
    Key(Canvas(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(box->currentText(), "Mine") << "unchanged preferences keep the template";
    EXPECT_TRUE(questions.Asked().empty());

    // Index 2 is "Custom", which has no template number, so `CurrentTemplate` is -1 both before
    // and after preferences.
    window.SelectTemplate(2);
    ASSERT_EQ(window.CurrentTemplate(), -1);
    Action("mnuOptions")->trigger();
    EXPECT_EQ(box->currentText(), "Custom");
    EXPECT_EQ(window.CurrentTemplate(), -1);

    window.SelectTemplate(1);
    // Deleting the user template while preferences are shown makes the reload drop "Mine", leaving
    // 2 entries and falling back to the default at index 0, and it brings up the message answered
    // below.
    dialog = [this] { std::filesystem::remove(shellFolder.File("User/Mine.ini")); };
    questions.AnswerMessageBox(AnswerOK);
    Action("mnuOptions")->trigger();
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentText(), "Windows Vista");
    EXPECT_EQ(window.CurrentTemplate(), 0);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: Your current template has been deleted.  "
                                                               "The default template has been selected."});
    // The single 32 x 32 alpha image matches Windows Vista's one line "32,32,4,0", so the
    // recomputed report is satisfied.
    EXPECT_EQ(window.Inspector()->lblInspector->text(),
              "Your icon contains all required formats and is in the correct order.")
        << "the report follows the default template";
}
