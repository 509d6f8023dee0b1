/*
 * Checks the platform layer. User folders are resolved from XDG variables, the home folder and the
 * password database, and a folder is judged able to hold files without anything being created. It
 * also checks the program folder, the folder listing, desktop open commands and the help viewer.
 * Started programs are watched from a Qt event loop, with failures reported once, no blocking and
 * no zombies. The detached launcher and desktop opener pass arguments without a shell.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/folder_listing.h"
#include "platform/help_viewer.h"
#include "platform/opener.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "platform/screen.h"
#include "platform/user_folders.h"
#include "platform/watched_programs.h"
#include "support/fake_user_environment.h"
#include "support/recording_opener.h"
#include "support/stand_in_programs.h"
#include "support/temp_folder.h"
#include "support/unusable_homes.h"

namespace glimworth::platform {
namespace {

// An XDG variable counts when it holds an absolute path; the home folder is
// $HOME when absolute, else the account's entry in the password database;
// without either a folder is unknown rather than relative or at the root.
TEST(UserFolders, FollowXdgVariablesThenHomeThenThePasswordDatabase)
{
    // Each case gives the variables and the account's password-database home, then the four
    // folders expected from them.
    struct Case {
        std::map<std::string, std::string> Variables;
        std::string AccountHome;
        std::string Home, Data, Configuration, Desktop;
    };
    // In the first case the trailing slash of "/data/here/" is dropped. In the second, the
    // relative XDG_DATA_HOME is ignored, so data falls back to "/home/someone/.local/share". With
    // no usable home, absolute XDG variables still give data and configuration, but the desktop is
    // empty.
    const Case cases[] = {
        {{{"HOME", "/home/someone"}, {"XDG_DATA_HOME", "/data/here/"}}, "/home/account",
         "/home/someone", "/data/here", "/home/someone/.config", "/home/someone/Desktop"},
        {{{"HOME", "/home/someone"}, {"XDG_DATA_HOME", "relative/ignored"}}, "/home/account",
         "/home/someone", "/home/someone/.local/share", "/home/someone/.config", "/home/someone/Desktop"},
        {{}, "/home/account", "/home/account", "/home/account/.local/share", "/home/account/.config", "/home/account/Desktop"},
        {{{"HOME", ""}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}}, "/home/account",
         "/home/account", "/home/account/.local/share", "/home/account/.config", "/home/account/Desktop"},
        {{{"HOME", "relative"}}, "/home/account", "/home/account", "/home/account/.local/share", "/home/account/.config", "/home/account/Desktop"},
        {{{"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf"}}, "", "", "/data", "/conf", ""},
        {{{"XDG_DATA_HOME", "data"}}, "", "", "", "", ""},
        {{}, "relative", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // The fake environment supplies variables and the account home without touching the
        // process environment.
        const UserEnvironment environment = test::FakeUserEnvironment(c.Variables, c.AccountHome);
        const std::string what = "HOME \"" + environment.Variable("HOME") + "\", account \"" + c.AccountHome + "\"";
        EXPECT_EQ(HomeFolder(environment), c.Home) << what;
        EXPECT_EQ(ApplicationDataFolder(environment), c.Data) << what;
        EXPECT_EQ(ConfigurationFolder(environment), c.Configuration) << what;
        EXPECT_EQ(DesktopFolder(environment), c.Desktop) << what;
    }
}

TEST(UserFolders, TheAccountHomeComesFromThePasswordDatabase)
{
    const passwd* entry = ::getpwuid(::getuid());
    // getpwuid may find no entry, and then the expected account home is empty.
    EXPECT_EQ(ProcessUserEnvironment().AccountHome(), entry && entry->pw_dir ? entry->pw_dir : "");
}

TEST(UserFolders, DesktopFollowsTheUserDirsFile)
{
    TempFolder config;
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // These setenv calls change the real environment, and DesktopFolder reads it; with no
    // user-dirs.dirs in the configuration folder, the desktop is $HOME/Desktop.
    EXPECT_EQ(DesktopFolder(), "/home/someone/Desktop") << "no user-dirs file";
    // The comment line and the download entry are skipped, and "$HOME" in XDG_DESKTOP_DIR expands
    // to the HOME set above.
    config.Write("user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                   "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(DesktopFolder(), "/home/someone/Schreibtisch");
    // A trailing slash is dropped here as well.
    config.Write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/desk/\"\n");
    EXPECT_EQ(DesktopFolder(), "/srv/desk");
    // A relative desktop entry is ignored, and the default under HOME is used.
    config.Write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"not/absolute\"\n");
    EXPECT_EQ(DesktopFolder(), "/home/someone/Desktop");
}

// A folder can hold files when it, or the nearest level of it that exists,
// is a folder this process may write in; nothing is made by asking.
TEST(UserFolders, CanHoldFilesWhereTheNearestExistingLevelIsWritable)
{
    TempFolder folder;
    // A link to a path that does not exist, so "dangling/x" has no existing level that is a
    // folder.
    std::filesystem::create_symlink(folder.File("gone"), folder.File("dangling"));
    const struct {
        std::string Folder;
        bool Holds;
    } cases[] = {
        {folder.Path().string(), true},
        {folder.File("new/levels/below"), true},
        {test::HomeBelowAFile(folder) + "/.config", false},
        {folder.File("dangling/x"), false},
        {"relative/folder", false},
        {"", false},
    };
    // Comparing the tree before and after shows that asking created no level.
    const std::vector<std::string> before = test::TreeOf(folder);
    for (const auto& c : cases)
        EXPECT_EQ(CanHoldFiles(c.Folder), c.Holds) << c.Folder;
    EXPECT_EQ(test::TreeOf(folder), before);
}

// Asked by a user who may not write in it, a read-only home holds nothing,
// neither it nor any folder below it; a folder open to all still does.
TEST(UserFolders, AReadOnlyHomeCannotHoldFiles)
{
    TempFolder folder;
    const std::string home = test::ReadOnlyHome(folder);
    const std::string open = folder.File("open to all");
    // perms::all is 0777, so anyone may write in this folder, unlike the home.
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open, std::filesystem::perms::all);
    // BecomeUnprivileged runs in the child that EXPECT_EXIT starts, so the test process keeps its
    // rights. The child exits 0 only when all three answers match.
    EXPECT_EXIT(
        {
            test::BecomeUnprivileged();
            std::exit(!CanHoldFiles(home) && !CanHoldFiles(home + "/.local/share") && CanHoldFiles(open + "/x") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    // The expected folder is the resolved path of /proc/self/exe without its file name.
    EXPECT_EQ(ProgramFolder(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder()));
}

TEST(FolderListing, ListsVisibleFilesByName)
{
    TempFolder folder;
    // A hidden file and a file inside a subfolder are written alongside three visible names.
    for (const char* name : {"b.ini", "A.ini", "c.ini", ".hidden.ini", "sub/inner.ini"})
        folder.Write(name, "x");
    // Only the top-level, non-hidden files are listed, in name order.
    EXPECT_EQ(ListFiles(folder.Path().string()), (std::vector<std::string>{"A.ini", "b.ini", "c.ini"}));
    // A missing folder lists nothing rather than failing.
    EXPECT_TRUE(ListFiles(folder.File("missing")).empty());
}

TEST(Opener, AlwaysHandsTheDesktopOneUrl)
{
    struct Case {
        std::string Target;
        std::string Url;
    };
    TempFolder work;
    const auto previous = std::filesystem::current_path();
    // Relative targets resolve against the current folder, so it is moved to a known place and
    // restored at the end.
    std::filesystem::current_path(work.Path());
    const std::string here = std::filesystem::current_path().string();
    // A URL passes through unchanged. An absolute path becomes a file URL with spaces encoded. A
    // name starting with "--" or holding "$(...)" becomes a file URL under the current folder, so
    // the opener cannot take it as an option or a shell line.
    const Case cases[] = {
        {"https://example.org/do/action.aspx?action=update&app=gw", "https://example.org/do/action.aspx?action=update&app=gw"},
        {"/tmp/a b;rm -rf x.htm", "file:///tmp/a%20b;rm%20-rf%20x.htm"},
        {"--help", "file://" + here + "/--help"},
        {"$(reboot)", "file://" + here + "/$(reboot)"},
    };
    for (const auto& c : cases) {
        const ProgramCommand command = DesktopOpenCommand(c.Target);
        EXPECT_EQ(command.Program, "xdg-open");
        EXPECT_EQ(command.Arguments, std::vector<std::string>{c.Url}) << c.Target;
    }
    std::filesystem::current_path(previous);
}

TEST(HelpViewer, OpensExistingTopicPagesOnly)
{
    TempFolder help;
    const auto page = help.Write("Tutorial.htm", "<html></html>");
    RecordingOpener opener;
    HelpViewer viewer(opener, help.Path().string());
    int notShown = 0;
    const auto count = [&notShown] { ++notShown; };
    // A page that does not exist, or an empty topic, gives PageMissing and opens nothing.
    EXPECT_EQ(viewer.ShowTopic("Tutorial.htm", count), HelpViewer::Outcome::Opening);
    EXPECT_EQ(viewer.ShowTopic("Convert.htm", count), HelpViewer::Outcome::PageMissing);
    EXPECT_EQ(viewer.ShowTopic("", count), HelpViewer::Outcome::PageMissing);
    // Only the existing page reached the opener.
    EXPECT_EQ(opener.Opened, std::vector<std::string>{page});
    // With the opener failing, ShowTopic still answers Opening; the failure arrives through the
    // callback, counted once.
    opener.Works = false;
    EXPECT_EQ(viewer.ShowTopic("Tutorial.htm", count), HelpViewer::Outcome::Opening);
    EXPECT_EQ(notShown, 1);
    EXPECT_EQ(viewer.TopicPage("Tutorial.htm"), page);
    EXPECT_EQ(HelpViewer::DefaultHelpFolder(), ProgramFolder() + "/help");
}

// Started programs report from an event loop; this program has none of its own.
struct WatchedProgramsTest : ::testing::Test {
    int argc = 1;
    char name[8] = "watched";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
};

// Nothing waits for a verdict: every program starts at once, the event loop
// runs on while they do, and each one that ends without success is reported
// once, however late. Nothing is left behind as a zombie.
TEST_F(WatchedProgramsTest, EndsWithoutSuccessAreReportedOnceWhenTheyHappen)
{
    TempFolder folder;
    struct Case {
        const char* Name;
        ProgramCommand Command;
        bool Fails;
    };
    // Failures come as a nonzero exit, a kill, a missing file, a name not on PATH, or a nonzero
    // exit after a delay; the two that succeed are never reported.
    const Case cases[] = {
        {"succeeds at once", {"true", {}}, false},
        {"fails at once", {"/bin/sh", {"-c", "exit 3"}}, true}, // xdg-open's "no method available"
        {"killed", {"/bin/sh", {"-c", "kill -9 $$"}}, true},
        {"missing", {folder.File("no-such-opener"), {}}, true},
        {"not on PATH", {"no-such-opener-on-path", {}}, true},
        {"fails after 3 s", {test::WriteStandInProgram(folder, "late-failure", "sleep 3; exit 4"), {}}, true},
        {"succeeds after 3 s", {test::WriteStandInProgram(folder, "late-success", "sleep 3"), {}}, false},
    };
    WatchedPrograms programs;
    std::map<std::string, int> reports;
    for (const Case& c : cases)
        programs.Start(c.Command, [&reports, name = c.Name] { ++reports[name]; });
    // Start must not report anything by itself, even for programs that fail at once.
    EXPECT_TRUE(reports.empty()) << "reports come from the event loop";

    int ticks = 0;
    // A 50 ms timer counts ticks; at least 40 ticks means the loop turned for at least 2 s while
    // the 3 s programs ran, so nothing blocked it.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(50);
    EXPECT_TRUE(test::RunEventsUntil([&programs] { return programs.Running() == 0; }, 20000));
    EXPECT_GE(ticks, 40) << "the event loop ran while the programs did";
    // Only the failing cases are expected, each with exactly one report.
    std::map<std::string, int> expected;
    for (const Case& c : cases)
        if (c.Fails)
            expected[c.Name] = 1;
    EXPECT_EQ(reports, expected);
    // No child process is left over, so none remains as a zombie.
    EXPECT_EQ(test::ChildProcesses(), 0);
}

// A watch that goes away (the window closed, the program ends) leaves its
// programs running, hears nothing more of them, and leaves no zombie.
TEST_F(WatchedProgramsTest, AProgramStillRunningWhenTheWatchEndsGoesOnUnreported)
{
    TempFolder folder;
    const std::string marker = folder.File("ran to its end");
    int reports = 0;
    {
        WatchedPrograms programs;
        // The program sleeps, then creates the marker named by its first argument and fails; the
        // watch is destroyed at the end of this block while it still sleeps.
        programs.Start({test::WriteStandInProgram(folder, "late-failure", "sleep 3; touch \"$1\"; exit 4"), {marker}},
                       [&reports] { ++reports; });
        QCoreApplication::processEvents();
    }
    // Right after the watch ends, this process already has no child.
    EXPECT_EQ(test::ChildProcesses(), 0);
    // The marker appearing shows that the program ran to its end.
    EXPECT_TRUE(test::RunEventsUntil([&marker] { return std::filesystem::exists(marker); }, 20000))
        << "the program went on";
    // Its failing exit is never reported, because the watch that would report it is gone.
    EXPECT_FALSE(test::RunEventsUntil([&reports] { return reports > 0; }, 500));
    EXPECT_EQ(test::ChildProcesses(), 0);
}

TEST_F(WatchedProgramsTest, TheLauncherStartsTheProgramWithoutAShellOrArguments)
{
    TempFolder folder;
    const std::string marker = folder.File("started");
    // A program named like a shell line: run through a shell it would create
    // the marker; started directly it is a file name that does not exist.
    DetachedLauncher launcher;
    std::vector<std::string> notStarted;
    // The first name contains a space and must be taken as one file name; the second is missing;
    // only /bin/true actually starts.
    for (const std::string& program : {"/bin/touch " + marker, folder.File("missing"), std::string("/bin/true")})
        launcher.Start(program, [&notStarted, program] { notStarted.push_back(program); });
    // Reports may arrive in any order, so the test waits for two, confirms that no third follows,
    // then sorts before comparing.
    EXPECT_TRUE(test::RunEventsUntil([&notStarted] { return notStarted.size() == 2; }, 10000));
    EXPECT_FALSE(test::RunEventsUntil([&notStarted] { return notStarted.size() > 2; }, 300));
    std::sort(notStarted.begin(), notStarted.end());
    EXPECT_EQ(notStarted, (std::vector<std::string>{"/bin/touch " + marker, folder.File("missing")}));
    // No marker shows that the first name never reached a shell.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// The desktop's opener is handed the target's URL as its one argument.
TEST_F(WatchedProgramsTest, TheDesktopOpenerRunsTheOpenerOnTheTargetsUrl)
{
    TempFolder folder;
    const std::string received = folder.File("received");
    const std::string standIn =
        test::WriteStandInProgram(folder, "opener", "printf '%s|' \"$@\" > '" + received + "'; exit 2");
    DesktopOpener opener(standIn);
    int notShown = 0;
    opener.Open("https://example.org/do?a=1&b=2", [&notShown] { ++notShown; });
    EXPECT_TRUE(test::RunEventsUntil([&notShown] { return notShown > 0; }, 10000));
    EXPECT_FALSE(test::RunEventsUntil([&notShown] { return notShown > 1; }, 300)) << "once";
    // Exactly one argument arrived, with "?" and "&" kept intact.
    EXPECT_EQ(TempFolder::Read(received), "https://example.org/do?a=1&b=2|");
}

// Under a test run with no window system, 32 is the depth reported.
TEST(Screen, DepthWithoutAWindowSystemIsThirtyTwo) { EXPECT_EQ(ScreenColorDepth(), 32); }

} // namespace
} // namespace glimworth::platform
