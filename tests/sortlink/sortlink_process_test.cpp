/*
 * Runs the built sortlink program as its own process through CompanionProgram, with the registry
 * hives in a test folder. The tests check three things: it reads sortlink.xml from beside itself,
 * it acts only on "/r", and when the home cannot hold the store it reports once and writes
 * nothing. The first test reads the program's results through a Registry opened on the same hives
 * as the program.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/file_type_registration.h"
#include "glimworth/shell/registry_procedures.h"
#include "support/companion_program.h"

namespace glimworth::test {
namespace {

// The program itself, with its list beside it and a store in a test folder.
TEST(SortlinkProgram, RestoresFromTheListBesideIt)
{
    TempFolder folder;
    // Copies the program into program/ of the test folder; Hives then names the files this run
    // writes.
    const CompanionProgram sortlink("sortlink", folder);
    platform::Registry registry(sortlink.Hives(), false);
    platform::ShellNotifier notifier;
    RegisterExtension({registry, notifier, "/old"}, "ico", false);
    const std::string command = "Software\\Classes\\Tarnwick.Glimworth.Icon\\Shell\\Open\\Command";

    // With no list beside it the program still exits with 0, and the registered command and the
    // folder stay as they were.
    ASSERT_EQ(sortlink.Run({"/r"}), 0);
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, command, ""), "\"/old/glimworth\" \"%1\"");
    EXPECT_FALSE(std::filesystem::exists(sortlink.ProgramFolder() + "/sortlink.xml")) << "no list is made";

    const std::string editor = folder.Write("program/glimworth", "#!/bin/sh\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    // The list goes into program/, next to the copied program.
    folder.Write("program/sortlink.xml", "<XML Version=\"Tarnwick Glimworth\">\r\n<Sortlink>\r\n"
                                         "<Param Name=\"command\" Value=\"1\"/>\r\n"
                                         "<Param Name=\"icocommand\" Value=\"\"" + editor + "\" %1\"/>\r\n"
                                         "</Sortlink>\r\n</XML>\r\n");
    // Upper-case "/R" is ignored here as it is in the unit tests.
    ASSERT_EQ(sortlink.Run({"/R"}), 0);
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, command, ""), "\"/old/glimworth\" \"%1\"");
    ASSERT_EQ(sortlink.Run({"/r"}), 0);
    // The restored command must equal what OpenCommand builds for the program folder, where the
    // editor file was written.
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, command, ""), OpenCommand(sortlink.ProgramFolder()));
}

// Three open commands written into a store that has no file: said once.
// The machine's registration names the editor's types, so that there is
// something to restore.
TEST(SortlinkProgram, AHomeThatCannotHoldTheStoreIsToldOnceAndNothingIsWritten)
{
    // prepare runs once per home case, before the home is made and before the folder tree is
    // recorded.
    ExpectStoreKeptInMemory("sortlink", "Sortlink", {"/r"}, [](const TempFolder& folder) {
        namespace fs = std::filesystem;
        const std::string machine = folder.File("machine/registry.hive");
        // An empty user hive path leaves only the machine hive for this setup to write into.
        platform::Registry registry({"", machine}, true);
        for (const FileTypeKeys& keys : EditorFileTypes())
            SetRegistryString(registry, RegistryRoot::LocalMachine,
                              std::string(ClassesKey) + keys.ExtensionKey, "", keys.ProgID);
        // Others may read the machine hive, as the read-only case runs the program through
        // UnprivilegedCommand.
        fs::permissions(machine, fs::perms::others_read, fs::perm_options::add);
        const std::string editor = folder.Write("program/glimworth", "#!/bin/sh\n");
        // Others may execute the editor for the same reason.
        fs::permissions(editor, fs::perms::owner_all | fs::perms::others_exec);
        std::string list = "<XML Version=\"Tarnwick Glimworth\">\r\n<Sortlink>\r\n<Param Name=\"command\" Value=\"1\"/>\r\n";
        for (const FileTypeKeys& keys : EditorFileTypes())
            list += std::string("<Param Name=\"") + keys.Extension + "command\" Value=\"\"" + editor + "\" %1\"/>\r\n";
        folder.Write("program/sortlink.xml", list + "</Sortlink>\r\n</XML>\r\n");
    });
}

} // namespace
} // namespace glimworth::test
