#include <algorithm>

#include <QTest>
#include <QTimer>

#include "glimworth/services/web_pages.h"
#include "main_window_fixture.h"
#include "platform/opener.h"
#include "platform/program_launcher.h"
#include "support/stand_in_programs.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// The window's help, web pages and customizer, opened by the real opener and
// launcher running stand-ins for the desktop's opener and the customizer.
struct DesktopVerdicts : WindowFixture {
    void Use(const std::string& openerScript, const std::string& customizerScript)
    {
        desktop = std::make_unique<platform::DesktopOpener>(WriteStandInProgram(shellFolder, "opener", openerScript));
        WriteStandInProgram(shellFolder, "glimworthicons", customizerScript);
        page = shellFolder.Write("help/Welcome.htm", "<html></html>");
        frmMain::ShellServices services;
        services.Opener = desktop.get();
        services.Launcher = &programs;
        services.HelpFolder = shellFolder.File("help");
        services.ProgramFolder = shellFolder.Path().string();
        window.SetShellServices(services);
    }
    // F1, Help > Technical Support and Tools > Customize Icons.
    void OpenAll()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        Action("mnuContactUs")->trigger();
        Action("mnuCustomizeIcons")->trigger();
    }
    std::vector<std::string> SortedTranscript() const
    {
        std::vector<std::string> lines = questions.Transcript();
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    std::unique_ptr<platform::DesktopOpener> desktop;
    platform::DetachedLauncher programs;
    std::string page;
};

// Nothing that failed after three seconds went unreported: the help page,
// the web page and the customizer are each reported once, and the window's
// event loop ran all the while.
TEST_F(DesktopVerdicts, LateFailuresAreReportedOnceWhileTheWindowRuns)
{
    Use("sleep 3; exit 4", "sleep 3; exit 1");
    for (int i = 0; i < 3; ++i)
        questions.AnswerMessageBox(AnswerOK);
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(50);
    ASSERT_NO_FATAL_FAILURE(OpenAll());
    EXPECT_TRUE(questions.Transcript().empty()) << "nothing is known yet";
    EXPECT_TRUE(QTest::qWaitFor([this] { return questions.Transcript().size() == 3; }, 15000));
    EXPECT_GE(ticks, 40);
    QTest::qWait(300);
    EXPECT_EQ(SortedTranscript(),
              (std::vector<std::string>{
                  "message box: No program could show the Help file " + page + ".  Please install a web browser.",
                  "message box: No program could show the web page " + SupportPageAddress() + ".  Please install a web browser.",
                  "message box: The Customize Icons file " + shellFolder.File("glimworthicons") +
                      " could not be started.  Please reinstall Glimworth.",
              }));
}

// An opener that fails at once is reported as before; programs that succeed,
// at once or after three seconds, are not heard of.
TEST_F(DesktopVerdicts, SuccessesSayNothingAndAnImmediateFailureIsReported)
{
    Use("exit 3", "sleep 3");
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    ASSERT_NO_FATAL_FAILURE(OpenAll());
    EXPECT_TRUE(QTest::qWaitFor([this] { return questions.Transcript().size() == 2; }, 10000));
    EXPECT_EQ(SortedTranscript(),
              (std::vector<std::string>{
                  "message box: No program could show the Help file " + page + ".  Please install a web browser.",
                  "message box: No program could show the web page " + SupportPageAddress() + ".  Please install a web browser.",
              }));

    Use("sleep 3", "true");
    ASSERT_NO_FATAL_FAILURE(OpenAll());
    QTest::qWait(4000);
    EXPECT_EQ(questions.Transcript().size(), 2u) << questions.Transcript().back();
}

// A page still opening when the window closes, as at the end of the program:
// no message afterwards, no process of ours left behind, no crash.
TEST(DesktopVerdictsAtClose, AnOpenerStillRunningWhenTheWindowClosesIsNotReported)
{
    TempFolder folder;
    const std::string page = folder.Write("help/Welcome.htm", "<html></html>");
    ScriptedQuestions questions; // any question fails the test
    {
        EditorState state;
        platform::DesktopOpener opener(WriteStandInProgram(folder, "opener", "sleep 3; exit 4"));
        platform::DetachedLauncher launcher;
        frmMain window(state);
        window.SetQuestions(questions);
        frmMain::ShellServices services;
        services.Opener = &opener;
        services.Launcher = &launcher;
        services.HelpFolder = folder.File("help");
        services.ProgramFolder = folder.Path().string();
        window.SetShellServices(services);
        window.show();
        window.findChild<QAction*>("mnuHelpTopics")->trigger();
        window.close();
    }
    QTest::qWait(4000);
    EXPECT_TRUE(questions.Transcript().empty());
    EXPECT_EQ(ChildProcesses(), 0);
}

} // namespace
