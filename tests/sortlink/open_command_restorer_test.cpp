/*
 * Tests RunSortlink, which acts only when its arguments are exactly {"/r"}: it reads a parameter
 * list and rewrites or removes the editor's open commands in the user hive. The fixture puts both
 * hives in a temp folder and registers ico, cur and ani under "/old", so each test starts with
 * commands naming "/old/glimworth". WriteList builds the list with its command switch and per-type
 * entries. Command reads back a key's default value, and Hive returns the user hive's raw bytes so
 * a test can prove that nothing was written.
 */
#include "sortlink/open_command_restorer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "glimworth/shell/file_type_registration.h"
#include "glimworth/shell/registry_procedures.h"
#include "support/counting_notifier.h"
#include "support/temp_folder.h"

namespace glimworth::sortlink {
namespace {

// The key whose default value holds the icon type's open command; Command reads it when no other
// key is given.
constexpr const char* IconCommand = "Software\\Classes\\Tarnwick.Glimworth.Icon\\Shell\\Open\\Command";

struct Sortlink : ::testing::Test {
    TempFolder folder;
    // Both hives are files in the test folder, so the user's real store is never touched.
    platform::Registry registry{{folder.File("user.hive"), folder.File("machine.hive")}, false};
    CountingNotifier notifier;
    const std::string list = folder.File("sortlink.xml");

    Sortlink()
    {
        // Each type's open command now names /old/glimworth, the value that any refused or ignored
        // run must leave in place.
        for (const char* type : {"ico", "cur", "ani"})
            RegisterExtension({registry, notifier, "/old"}, type, false);
    }

    // An executable named as given, below the test folder; its path.
    std::string Program(const std::string& name) const
    {
        const std::string path = folder.Write(name, "#!/bin/sh\n");
        // Owner-only permissions including execute; the restorer refuses a file without them, as
        // "plain/glimworth" shows in RefusesEveryOtherCommand.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    void WriteList(const std::string& command, const std::string& entries = "") const
    {
        // The command switch is always the first Param of the section, and the per-type entries
        // follow it inside the same section.
        folder.Write("sortlink.xml", "<XML Version=\"Tarnwick Glimworth\">\r\n<Sortlink>\r\n<Param Name=\"command\" Value=\"" +
                                         command + "\"/>\r\n" + entries + "</Sortlink>\r\n</XML>\r\n");
    }
    static std::string Entry(const std::string& name, const std::string& value)
    {
        return "<Param Name=\"" + name + "\" Value=\"" + value + "\"/>\r\n";
    }

    std::string Command(const std::string& key = IconCommand) const
    {
        return GetRegistryString(registry, RegistryRoot::CurrentUser, key, "");
    }
    // The raw bytes, so equality before and after a run proves there was no write at all, not
    // merely that the values are the same.
    std::string Hive() const { return TempFolder::Read(folder.File("user.hive")); }
};

TEST_F(Sortlink, ActsOnlyOnTheExactArgumentList)
{
    const std::string editor = Program("new/glimworth");
    WriteList("1", Entry("icocommand", "\"" + editor + "\" \"%1\""));
    const std::string before = Hive();
    // Each list differs from exactly {"/r"}: none, upper case, extra words around it, a repeat, or
    // a trailing blank. No run may change the hive.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"/R"}, {"x", "/r", "y"}, {"/r", "/r"}, {"/r "}})
        RunSortlink(arguments, registry, list);
    EXPECT_EQ(Hive(), before);

    RunSortlink({"/r"}, registry, list);
    // Both the path and the placeholder come back quoted, whatever quoting the list entry used.
    EXPECT_EQ(Command(), "\"" + folder.File("new") + "/glimworth\" \"%1\"");
}

TEST_F(Sortlink, WithoutTheListNothingChangesAndNothingIsCreated)
{
    const std::string before = Hive();
    RunSortlink({"/r"}, registry, list);
    EXPECT_EQ(Hive(), before);
    // A missing list is not created as a side effect of reading it.
    EXPECT_FALSE(std::filesystem::exists(list));
}

TEST_F(Sortlink, AnEmptySwitchRemovesTheEditorsOpenCommandsOnly)
{
    // .cur now names another program's ProgID, and AnimatedCursor gains a second verb under Shell,
    // so removal has two cases it must leave alone.
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\.cur", "", "Paintbox.Cursor");
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\Paintbox.Cursor\\shell\\open\\command", "",
                      "paintbox %1");
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.AnimatedCursor\\Shell\\Edit\\Command",
                      "", "edit");
    // An empty command switch asks for removal instead of writing commands.
    WriteList("");
    RunSortlink({"/r"}, registry, list);

    const auto exists = [&](const std::string& key) { return registry.KeyExists(RegistryRoot::CurrentUser, "Software\\Classes\\" + key); };
    // Command, Open and Shell all go under the icon type, but DefaultIcon beside Shell stays.
    EXPECT_FALSE(exists("Tarnwick.Glimworth.Icon\\Shell")) << "command, open and shell, deepest first";
    EXPECT_TRUE(exists("Tarnwick.Glimworth.Icon\\DefaultIcon"));
    EXPECT_FALSE(exists("Tarnwick.Glimworth.AnimatedCursor\\Shell\\Open"));
    EXPECT_TRUE(exists("Tarnwick.Glimworth.AnimatedCursor\\Shell\\Edit\\Command")) << "another verb keeps Shell";
    // The editor's Cursor class is left alone because the .cur extension no longer points at it.
    EXPECT_TRUE(exists("Tarnwick.Glimworth.Cursor\\Shell\\Open\\Command")) << ".cur names another program now";
    EXPECT_EQ(Command("Software\\Classes\\Paintbox.Cursor\\shell\\open\\command"), "paintbox %1");
}

TEST_F(Sortlink, WritesEachTypesOwnCommandAsTheEditorBuildsIt)
{
    const std::string ico = Program("ico folder/glimworth");
    const std::string ani = Program("ani/glimworth");
    const std::string cur = Program("cur/glimworth");
    // Entry names match in any case (ANICOMMAND), paths may contain a blank, and %1 may be
    // unquoted or padded with blanks. Each one is stored in the same form, path and %1 both
    // quoted, single blank between.
    WriteList("1", Entry("icocommand", "\"" + ico + "\" %1") + Entry("ANICOMMAND", "\"" + ani + "\" \"%1\"") +
                       Entry("curcommand", "\"" + cur + "\"   %1  "));
    RunSortlink({"/r"}, registry, list);
    EXPECT_EQ(Command(), "\"" + folder.File("ico folder") + "/glimworth\" \"%1\"");
    EXPECT_EQ(Command("Software\\Classes\\Tarnwick.Glimworth.AnimatedCursor\\Shell\\Open\\Command"),
              "\"" + folder.File("ani") + "/glimworth\" \"%1\"");
    EXPECT_EQ(Command("Software\\Classes\\Tarnwick.Glimworth.Cursor\\Shell\\Open\\Command"),
              "\"" + folder.File("cur") + "/glimworth\" \"%1\"");
}

TEST_F(Sortlink, RefusesEveryOtherCommand)
{
    const std::string editor = Program("bin/glimworth");
    const std::string other = Program("bin/paintbox");
    folder.Write("plain/glimworth", "not a program");
    const std::string refused[] = {
        "",                                              // the entry is missing or empty
        "\"bin/glimworth\" \"%1\"",                      // a relative path
        "\"" + folder.File("gone/glimworth") + "\" \"%1\"", // no such file
        "\"" + folder.File("plain/glimworth") + "\" \"%1\"", // not executable
        "\"" + folder.File("bin") + "\" \"%1\"",         // a folder
        "\"" + other + "\" \"%1\"",                      // another program
        "\"" + editor + "\"",                            // no placeholder
        "\"" + editor + "\" \"%1\" & rm -rf ~",          // more shell text
        "\"" + editor + "\" --open \"%1\"",              // more arguments
        "\"" + editor + "\"\"%1\"",                      // no blank before the placeholder
        editor + " \"%1\"",                              // an unquoted path
        "\"" + editor + " \"%1\"",                       // an unclosed quote
        "\"" + editor + std::string("\0/glimworth", 11) + "\" \"%1\"", // a NUL ends the path the checks see
        "\"" + Program("line\rbreak/glimworth") + "\" %1",  // any other control byte
    };
    // The same list file is rewritten for every case, so no case inherits another's entry. Each
    // refused command must leave the registered "/old" command in place.
    for (const std::string& command : refused) {
        WriteList("1", Entry("icocommand", command));
        RunSortlink({"/r"}, registry, list);
        EXPECT_EQ(Command(), "\"/old/glimworth\" \"%1\"") << command;
    }
}

} // namespace
} // namespace glimworth::sortlink
