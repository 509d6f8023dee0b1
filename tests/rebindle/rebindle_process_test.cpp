/*
 * Runs the built rebindle program as a separate process through CompanionProgram, against hive
 * files in a test folder. The results are checked from outside with the editor's own
 * CheckDefaultEditor: /c must create per-user associations that point at the program folder, and
 * /R must remove them again. A second test hands the case of a home that cannot hold the store to
 * ExpectStoreKeptInMemory.
 */
#include <gtest/gtest.h>

#include "glimworth/document/editor_state.h"
#include "glimworth/shell/file_type_registration.h"
#include "glimworth/shell/registry_procedures.h"
#include "support/companion_program.h"
#include "support/scripted_questions.h"

namespace glimworth::test {
namespace {

// The program itself, against a store in a test folder.
TEST(RebindleProgram, CreatesForTheEditorBesideItAndRemovesAgain)
{
    TempFolder folder;
    const CompanionProgram rebindle("rebindle", folder);
    platform::Registry registry(rebindle.Hives(), false);
    platform::ShellNotifier notifier;
    const FileTypeRegistration editor{registry, notifier, rebindle.ProgramFolder()};
    EditorState state;
    ScriptedQuestions questions;

    ASSERT_EQ(rebindle.Run({}), 0);
    EXPECT_FALSE(std::filesystem::exists(rebindle.Hives().UserFile)) << "no switch, no change";

    // The lower-case switch is accepted by the real program too.
    ASSERT_EQ(rebindle.Run({"/c"}), 0);
    for (const char* type : {"ico", "cur", "ani"})
        EXPECT_TRUE(CheckDefaultEditor(editor, state, questions, type, false)) << type;
    // The Open command must name the glimworth program in the same folder as rebindle.
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser,
                                "Software\\Classes\\Tarnwick.Glimworth.Icon\\Shell\\Open\\Command", ""),
              "\"" + rebindle.ProgramFolder() + "/glimworth\" \"%1\"");
    EXPECT_FALSE(std::filesystem::exists(rebindle.Hives().MachineFile)) << "per user only";

    ASSERT_EQ(rebindle.Run({"/R"}), 0);
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Software\\Classes\\.ico"));
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.Icon"));
    // Removal deletes the extension key and the ProgID key but leaves their shared parent
    // Software\Classes in place.
    EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, "Software\\Classes"));
}

// Three associations made in a store that has no file: said once.
TEST(RebindleProgram, AHomeThatCannotHoldTheStoreIsToldOnceAndNothingIsWritten)
{
    ExpectStoreKeptInMemory("rebindle", "Rebindle", {"/C"});
}

} // namespace
} // namespace glimworth::test
