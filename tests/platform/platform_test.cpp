#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <unistd.h>

#include "platform/folder_listing.h"
#include "platform/help_viewer.h"
#include "platform/opener.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "platform/screen.h"
#include "platform/user_folders.h"
#include "support/fake_user_environment.h"
#include "support/recording_opener.h"
#include "support/temp_folder.h"

namespace glimworth::platform {
namespace {

// An XDG variable counts when it holds an absolute path; the home folder is
// $HOME when absolute, else the account's entry in the password database;
// without either a folder is unknown rather than relative or at the root.
TEST(UserFolders, FollowXdgVariablesThenHomeThenThePasswordDatabase)
{
    struct Case {
        std::map<std::string, std::string> Variables;
        std::string AccountHome;
        std::string Home, Data, Configuration, Desktop;
    };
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
    EXPECT_EQ(ProcessUserEnvironment().AccountHome(), entry && entry->pw_dir ? entry->pw_dir : "");
}

TEST(UserFolders, DesktopFollowsTheUserDirsFile)
{
    TempFolder config;
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    EXPECT_EQ(DesktopFolder(), "/home/someone/Desktop") << "no user-dirs file";
    config.Write("user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                   "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(DesktopFolder(), "/home/someone/Schreibtisch");
    config.Write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/desk/\"\n");
    EXPECT_EQ(DesktopFolder(), "/srv/desk");
    config.Write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"not/absolute\"\n");
    EXPECT_EQ(DesktopFolder(), "/home/someone/Desktop");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(ProgramFolder(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder()));
}

TEST(ProgramLauncher, StartsTheProgramWithoutAShellOrArguments)
{
    TempFolder folder;
    const std::string marker = folder.File("started");
    // A program named like a shell line: run through a shell it would create
    // the marker; started directly it is a file name that does not exist.
    DetachedLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached("/bin/touch " + marker));
    EXPECT_FALSE(launcher.StartDetached(folder.File("missing")));
    EXPECT_TRUE(launcher.StartDetached("/bin/true"));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(FolderListing, ListsVisibleFilesByName)
{
    TempFolder folder;
    for (const char* name : {"b.ini", "A.ini", "c.ini", ".hidden.ini", "sub/inner.ini"})
        folder.Write(name, "x");
    EXPECT_EQ(ListFiles(folder.Path().string()), (std::vector<std::string>{"A.ini", "b.ini", "c.ini"}));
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
    std::filesystem::current_path(work.Path());
    const std::string here = std::filesystem::current_path().string();
    const Case cases[] = {
        {"https://example.org/do/action.aspx?action=update&app=gw", "https://example.org/do/action.aspx?action=update&app=gw"},
        {"/tmp/a b;rm -rf x.htm", "file:///tmp/a%20b;rm%20-rf%20x.htm"},
        {"--help", "file://" + here + "/--help"},
        {"$(reboot)", "file://" + here + "/$(reboot)"},
    };
    for (const auto& c : cases) {
        const OpenCommand command = DesktopOpenCommand(c.Target);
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
    EXPECT_EQ(viewer.ShowTopic("Tutorial.htm"), HelpViewer::Outcome::Shown);
    EXPECT_EQ(viewer.ShowTopic("Convert.htm"), HelpViewer::Outcome::PageMissing);
    EXPECT_EQ(viewer.ShowTopic(""), HelpViewer::Outcome::PageMissing);
    EXPECT_EQ(opener.Opened, std::vector<std::string>{page});
    opener.Works = false;
    EXPECT_EQ(viewer.ShowTopic("Tutorial.htm"), HelpViewer::Outcome::NotShown);
    EXPECT_EQ(viewer.TopicPage("Tutorial.htm"), page);
    EXPECT_EQ(HelpViewer::DefaultHelpFolder(), ProgramFolder() + "/help");
}

// The desktop's opener tells whether it showed the target by its exit
// status; one still running after the wait is busy showing it.
TEST(Opener, TheDesktopsVerdictIsTheOpenersExitStatus)
{
    TempFolder folder;
    struct Case {
        OpenCommand Command;
        bool Shown;
    };
    const Case cases[] = {
        {{"/bin/true", {}}, true},
        {{"/bin/false", {}}, false},
        {{"/bin/sh", {"-c", "exit 3"}}, false}, // xdg-open's "no method available"
        {{"/bin/sh", {"-c", "kill -9 $$"}}, false},
        {{folder.File("no-such-opener"), {}}, false},
    };
    DesktopOpener opener(std::chrono::seconds(20));
    for (const Case& c : cases)
        EXPECT_EQ(opener.Run(c.Command), c.Shown) << c.Command.Program << " " << (c.Command.Arguments.empty() ? "" : c.Command.Arguments.back());
    // Away from the test's output, so that nothing waits for it to end.
    DesktopOpener impatient(std::chrono::milliseconds(50));
    EXPECT_TRUE(impatient.Run({"/bin/sh", {"-c", "exec sleep 30 >/dev/null 2>&1"}}));
}

TEST(Screen, DepthWithoutAWindowSystemIsThirtyTwo) { EXPECT_EQ(ScreenColorDepth(), 32); }

} // namespace
} // namespace glimworth::platform
