/*
 * Checks the desktop folder icon helpers. The gio commands that set or unset a folder's
 * custom-icon metadata are built as separate arguments, with paths given as file URLs.
 * GioFolderIcon runs them through an injected runner, and only when an injected availability check
 * says the metadata service is there. It also checks that no session bus means no service, that
 * RunCommand reports start failures and exit status, and that file attributes cannot be added off
 * a FAT drive.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop_folder_icon.h"
#include "platform/file_attributes.h"
#include "support/temp_folder.h"

namespace glimworth::platform {
namespace {

TEST(DesktopFolderIcon, GioGetsSeparateArgumentsAsUrls)
{
    // The folder's trailing slash is dropped and the space becomes %20; inside a URL, "-x" cannot
    // be read as an option.
    EXPECT_EQ(SetCustomIconCommand("/home/a b/-x/", "/home/a b/-x/folder.ico"),
              (ProcessCommand{"gio",
                              {"set", "-t", "string", "file:///home/a%20b/-x", "metadata::custom-icon",
                               "file:///home/a%20b/-x/folder.ico"}}));
    // Unsetting passes the type "unset" and no value; "$(rm)" stays literal text because no shell
    // is involved.
    EXPECT_EQ(UnsetCustomIconCommand("/srv/$(rm)/"),
              (ProcessCommand{"gio", {"set", "-t", "unset", "file:///srv/$(rm)", "metadata::custom-icon"}}));
}

TEST(DesktopFolderIcon, RunsOnlyWhenTheMetadataServiceIsThere)
{
    std::vector<ProcessCommand> ran;
    bool available = false;
    // The runner only records the commands and reports success, and the availability flag can be
    // switched between calls.
    GioFolderIcon icon([&](const ProcessCommand& command) { ran.push_back(command); return true; },
                       [&] { return available; });
    // While the service is unavailable, neither call runs anything.
    icon.SetCustomIcon("/f/", "/f/folder.ico");
    EXPECT_TRUE(ran.empty());
    available = true;
    icon.SetCustomIcon("/f/", "/f/folder.ico");
    icon.RemoveCustomIcon("/f/");
    EXPECT_EQ(ran, (std::vector<ProcessCommand>{SetCustomIconCommand("/f/", "/f/folder.ico"), UnsetCustomIconCommand("/f/")}));
}

TEST(DesktopFolderIcon, NoSessionBusMeansNoService)
{
    // The variable is copied before unsetting so it can be put back afterwards.
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = saved ? saved : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(MetadataServiceAvailable());
    if (saved)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

TEST(DesktopFolderIcon, ACommandThatCannotStartFails)
{
    // A program that cannot start fails, and otherwise the exit status decides: "true" succeeds
    // and "false" fails.
    EXPECT_FALSE(RunCommand({"/nonexistent/gio", {"set"}}));
    EXPECT_TRUE(RunCommand({"true", {}}));
    EXPECT_FALSE(RunCommand({"false", {}}));
}

TEST(FileAttributes, OffFatDrivesNothingIsAdded)
{
    TempFolder folder;
    const std::string file = folder.Write("desktop.ini", "x");
    // None of these calls adds anything, whether the target is a file, the folder or a missing
    // path, and the file's content stays as it was.
    EXPECT_FALSE(AddFileAttributes(file, HiddenAttribute));
    EXPECT_FALSE(AddFileAttributes(folder.Path().string(), SystemAttribute));
    EXPECT_FALSE(AddFileAttributes(folder.File("missing"), HiddenAttribute));
    EXPECT_EQ(GetFileAttributes(file), 0u);
    EXPECT_EQ(TempFolder::Read(file), "x");
}

} // namespace
} // namespace glimworth::platform
