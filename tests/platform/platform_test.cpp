#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/folder_listing.h"
#include "platform/help_viewer.h"
#include "platform/opener.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "platform/screen.h"
#include "platform/user_folders.h"
#include "support/recording_opener.h"
#include "support/temp_folder.h"

namespace glimworth::platform {
namespace {

TEST(UserFolders, ApplicationDataFollowsXdgDataHome)
{
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_DATA_HOME", "/data/here/", 1);
    EXPECT_EQ(ApplicationDataFolder(), "/data/here");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(ApplicationDataFolder(), "/home/someone/.local/share");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ApplicationDataFolder(), "/home/someone/.local/share");
    ::unsetenv("HOME");
    EXPECT_EQ(ApplicationDataFolder(), "");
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
    EXPECT_TRUE(viewer.ShowTopic("Tutorial.htm"));
    EXPECT_FALSE(viewer.ShowTopic("Convert.htm"));
    EXPECT_FALSE(viewer.ShowTopic(""));
    EXPECT_EQ(opener.Opened, std::vector<std::string>{page});
    EXPECT_EQ(HelpViewer::DefaultHelpFolder(), ProgramFolder() + "/help");
}

TEST(Screen, DepthWithoutAWindowSystemIsThirtyTwo) { EXPECT_EQ(ScreenColorDepth(), 32); }

} // namespace
} // namespace glimworth::platform
