/*
 * Tests the rebindle association code against a registry stored in two hive files in a temporary
 * folder. RunRebindle reads a command line, then creates or removes the per-user ico, cur and ani
 * file-type keys through FileTypeRegistration and notifies the shell through the counting
 * notifier. The fixture reads values and keys back under the current user's Software\Classes.
 * HiveText returns the user hive's raw text so that repeated runs can be compared byte for byte.
 */
#include "rebindle/associations.h"

#include <gtest/gtest.h>

#include "glimworth/document/editor_state.h"
#include "glimworth/shell/registry_procedures.h"
#include "platform/registry_hive.h"
#include "support/counting_notifier.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth::rebindle {
namespace {

// Key names are appended to this prefix, so ".ico" becomes Software\Classes\.ico, because the
// doubled backslash in the source is a single one.
constexpr const char* Classes = "Software\\Classes\\";

struct Rebindle : ::testing::Test {
    TempFolder folder;
    platform::Registry registry{{folder.File("user.hive"), folder.File("machine.hive")}, false};
    CountingNotifier notifier;
    // The install folder given here reappears in the Open command as "/opt/tarnwick/glimworth".
    FileTypeRegistration where{registry, notifier, "/opt/tarnwick"};

    std::string UserValue(const std::string& key) const
    {
        return GetRegistryString(registry, RegistryRoot::CurrentUser, Classes + key, "");
    }
    bool UserKey(const std::string& key) const { return registry.KeyExists(RegistryRoot::CurrentUser, Classes + key); }
    std::string HiveText() const { return TempFolder::Read(folder.File("user.hive")); }
};

// Only the first two characters of the trimmed line are compared, in any case, with /C. So
// "/Create now" creates, while "x /C" and "c" do not.
TEST_F(Rebindle, OnlyTheFirstTwoCharactersOfTheTrimmedLineCountInAnyCase)
{
    const struct {
        const char* CommandLine;
        bool Creates;
    } cases[] = {{"/C", true},   {"/c", true},  {"   /c", true}, {"/Create now", true},
                 {"/X", false},  {"", false},   {"c", false},    {"x /C", false}};
    for (const auto& c : cases) {
        // Each case starts with no keys and a zero count, so one case's keys cannot satisfy the
        // next case.
        RemoveAssociations(where);
        notifier.Calls = 0;
        RunRebindle(c.CommandLine, where);
        EXPECT_EQ(UserValue(".ico") == "Tarnwick.Glimworth.Icon", c.Creates) << '"' << c.CommandLine << '"';
        EXPECT_EQ(notifier.Calls, c.Creates ? 1 : 0) << '"' << c.CommandLine << '"';
    }
    // " /remove" trims to a line starting with "/r", so it removes, and it sends exactly one
    // notice.
    RunRebindle(" /remove", where);
    EXPECT_FALSE(UserKey(".ico"));
    EXPECT_EQ(notifier.Calls, 1);
}

TEST_F(Rebindle, CreatesTheEditorsKeysTwiceAlikeAndPassesTheEditorsCheck)
{
    RunRebindle("/C", where);
    const std::string once = HiveText();
    // A second create must leave the hive text identical, so creating is idempotent, and it still
    // notifies once.
    RunRebindle("/C", where);
    EXPECT_EQ(HiveText(), once);
    EXPECT_EQ(notifier.Calls, 2) << "one notice per run, after all three types";

    EXPECT_EQ(UserValue(".cur"), "Tarnwick.Glimworth.Cursor");
    EXPECT_EQ(UserValue("Tarnwick.Glimworth.AnimatedCursor"), "Animated Cursor");
    EXPECT_EQ(UserValue("Tarnwick.Glimworth.Icon\\DefaultIcon"), "%1");
    // Both the program path and the %1 placeholder are quoted, so paths with spaces survive.
    EXPECT_EQ(UserValue("Tarnwick.Glimworth.Icon\\Shell\\Open\\Command"), "\"/opt/tarnwick/glimworth\" \"%1\"");

    EditorState state;
    ScriptedQuestions questions; // the check passes, so it asks nothing
    for (const char* type : {"ico", "cur", "ani"})
        EXPECT_TRUE(CheckDefaultEditor(where, state, questions, type, true)) << type;
}

TEST_F(Rebindle, RemovesLeavesFirstTwiceSilentlyAndKeepsAnotherProgramsMapping)
{
    RunRebindle("/C", where);
    // .cur now points at another ProgID, and .ani gains a subkey of its own. Removal must respect
    // both.
    SetRegistryString(registry, RegistryRoot::CurrentUser, std::string(Classes) + ".cur", "", "Paintbox.Cursor");
    SetRegistryString(registry, RegistryRoot::CurrentUser, std::string(Classes) + ".ani\\OpenWithList\\paint", "", "");

    RunRebindle("/R", where);
    EXPECT_EQ(UserValue(".cur"), "Paintbox.Cursor") << "another program's mapping stays";
    EXPECT_FALSE(UserKey(".ico"));
    EXPECT_TRUE(UserKey(".ani")) << "a key with subkeys of its own stays";
    for (const char* progID : {"Tarnwick.Glimworth.Icon", "Tarnwick.Glimworth.Cursor", "Tarnwick.Glimworth.AnimatedCursor"})
        EXPECT_FALSE(UserKey(progID)) << progID;

    const std::string removed = HiveText();
    RunRebindle("/R", where);
    EXPECT_EQ(HiveText(), removed);
    // One create and two removals give three notices, so a removal that changes nothing still
    // notifies.
    EXPECT_EQ(notifier.Calls, 3);
}

TEST_F(Rebindle, RemoveRecognisesTheProgIDInAnyCase)
{
    // The ProgID is stored in a different case; removal must still treat .ico as this program's
    // own mapping.
    SetRegistryString(registry, RegistryRoot::CurrentUser, std::string(Classes) + ".ico", "", "TARNWICK.glimworth.icon");
    RemoveAssociations(where);
    EXPECT_FALSE(UserKey(".ico"));
}

} // namespace
} // namespace glimworth::rebindle
