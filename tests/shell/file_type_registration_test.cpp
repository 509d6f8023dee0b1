/*
 * Tests FileTypeRegistration and CheckDefaultEditor against a registry backed by two hive files in
 * a temporary folder. RegisterExtension writes a ProgID with its type name, icon and open command
 * for the ico, cur and ani extensions under the current user's classes, and it notifies once per
 * call when asked to. CheckDefaultEditor compares those keys with the expected ones. On a mismatch
 * it asks the user through ScriptedQuestions, may re-register, and can store a Check setting that
 * turns later checks off. The questions are answered in the order they are queued with
 * PressInMessageWindow.
 */
#include "glimworth/shell/file_type_registration.h"

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/registry_procedures.h"
#include "support/counting_notifier.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth {
namespace {

// Shared fixture: a non-administrator registry, a notifier that counts calls, a program folder
// containing a space, and empty editor state.
struct Registration : ::testing::Test {
    TempFolder folder;
    // The second argument is false, so this registry acts as a user without administrator rights,
    // and local-machine writes through it have no effect.
    platform::Registry registry{{folder.File("user.hive"), folder.File("machine.hive")}, false};
    CountingNotifier notifier;
    FileTypeRegistration where{registry, notifier, "/opt/Glimworth Editor"};
    EditorState state;
    ScriptedQuestions questions;

    // Reads the default value of a key below the classes key of the current user, giving "" when
    // it is absent.
    std::string User(const std::string& key) const
    {
        return GetRegistryString(registry, RegistryRoot::CurrentUser, ClassesKey + key, "");
    }
    // Always passes true for the last argument, so a mismatch leads to a question being asked.
    bool Check(const std::string& extension) { return CheckDefaultEditor(where, state, questions, extension, true); }
    // Gives "(none)" when the setting was never written, which tells an absent setting apart from
    // a stored "False".
    std::string Setting(const std::string& key) const { return GetXMLString("Settings\\" + key, state.SettingsXml, "(none)"); }
};

// Each extension has its own ProgID and type name. The open command quotes both the program path,
// which contains a space, and the %1 argument.
TEST_F(Registration, WritesTheKeysOfEachFileType)
{
    const struct {
        const char* Extension;
        const char* ProgID;
        const char* TypeName;
    } types[] = {{"ico", "Tarnwick.Glimworth.Icon", "Icon"},
                 {"cur", "Tarnwick.Glimworth.Cursor", "Cursor"},
                 {"ani", "Tarnwick.Glimworth.AnimatedCursor", "Animated Cursor"}};
    for (const auto& type : types) {
        RegisterExtension(where, type.Extension, false);
        const std::string progID = type.ProgID;
        EXPECT_EQ(User(std::string(".") + type.Extension), progID);
        EXPECT_EQ(User(progID), type.TypeName);
        EXPECT_EQ(User(progID + "\\DefaultIcon"), "%1");
        EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, ClassesKey + progID + "\\Shell\\Open"));
        EXPECT_EQ(User(progID + "\\Shell\\Open\\Command"), "\"/opt/Glimworth Editor/glimworth\" \"%1\"");
        EXPECT_TRUE(Check(type.Extension)) << type.Extension;
    }
    // Every call passed false for the notify flag, so nothing was notified and no question was
    // needed.
    EXPECT_EQ(notifier.Calls, 0);
    EXPECT_TRUE(questions.Asked().empty());
}

// Registration matches only the lower-case extensions. "ICO" and "png" write nothing, not even the
// Software key, yet checking them passes without a question.
TEST_F(Registration, OtherExtensionsWriteNothingAndPass)
{
    RegisterExtension(where, "ICO", false);
    RegisterExtension(where, "png", false);
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Software"));
    EXPECT_TRUE(Check("ICO"));
    EXPECT_TRUE(questions.Asked().empty());
}

// With the notify flag set, each call notifies exactly once, including for unknown or empty
// extensions that write nothing.
TEST_F(Registration, NotifiesOncePerCallWhateverTheExtension)
{
    for (const char* extension : {"ico", "ani", "cur", "ICO", "xyz", ""}) {
        const int before = notifier.Calls;
        RegisterExtension(where, extension, true);
        EXPECT_EQ(notifier.Calls, before + 1) << extension;
    }
}

// The ProgID name and type name are compared in any letter case, but the command text must match
// exactly.
TEST_F(Registration, ComparesNamesInAnyCaseAndTheCommandExactly)
{
    RegisterExtension(where, "ico", false);
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\.ico", "", "tarnwick.glimworth.icon");
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.Icon", "", "ICON");
    EXPECT_TRUE(Check("ico"));

    // Paths are case-sensitive here: another letter case is another program.
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.Icon\\Shell\\Open\\Command",
                      "", "\"/opt/glimworth editor/glimworth\" \"%1\"");
    // The command now differs only in letter case, so the check asks, and the queued No leaves it
    // failing.
    questions.PressInMessageWindow(AnswerNo);
    EXPECT_FALSE(Check("ico"));
}

// Keys written only under the local machine by an administrator registry still satisfy the check
// made through the user registry.
TEST_F(Registration, AMachineWideRegistrationPasses)
{
    platform::Registry admin{{folder.File("user.hive"), folder.File("machine.hive")}, true};
    FileTypeRegistration machine{admin, notifier, where.ProgramFolder};
    const std::string progID = "Software\\Classes\\Tarnwick.Glimworth.Cursor";
    SetRegistryString(admin, RegistryRoot::LocalMachine, "Software\\Classes\\.cur", "", "Tarnwick.Glimworth.Cursor");
    SetRegistryString(admin, RegistryRoot::LocalMachine, progID, "", "Cursor");
    SetRegistryString(admin, RegistryRoot::LocalMachine, progID + "\\DefaultIcon", "", "%1");
    SetRegistryString(admin, RegistryRoot::LocalMachine, progID + "\\Shell\\Open\\Command", "",
                      OpenCommand(where.ProgramFolder));
    // Nothing was written under the current user, so the check passed on the machine keys alone.
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Software"));
    EXPECT_TRUE(Check("cur"));
}

TEST_F(Registration, AMovedProgramIsAskedAboutAndYesRewritesEveryKey)
{
    // Registering from another folder leaves a command that no longer points at this program, and
    // the type name is then changed by hand.
    FileTypeRegistration old{registry, notifier, "/old/place"};
    RegisterExtension(old, "ani", false);
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.AnimatedCursor", "",
                      "Changed by hand");

    questions.PressInMessageWindow(AnswerYes);
    // Answering Yes rewrites the keys, but this call still returns false. Only the next check
    // passes.
    EXPECT_FALSE(Check("ani")) << "the call that registers still says it was not the default";
    EXPECT_EQ(User("Tarnwick.Glimworth.AnimatedCursor"), "Animated Cursor");
    EXPECT_EQ(User("Tarnwick.Glimworth.AnimatedCursor\\Shell\\Open\\Command"), OpenCommand(where.ProgramFolder));
    // The re-registration notified once.
    EXPECT_EQ(notifier.Calls, 1);
    EXPECT_TRUE(Check("ani"));

    // The question names its key from the extension in capitals followed by "Sortlink", and it
    // uses the program's title.
    const MessageWindowRequest asked = questions.AskedOf<MessageWindowRequest>().at(0);
    EXPECT_EQ(asked.Key, "ANISortlink");
    EXPECT_EQ(asked.Text, "Glimworth is currently not your default editor for animated cursors.  Would you like to "
                          "make it the default editor?");
    EXPECT_EQ(asked.Title, "Tarnwick Glimworth");
    EXPECT_FALSE(asked.OKOnly);
    EXPECT_EQ(asked.IconKind, 0);
}

// A tick in the question window stores "False" under Check plus the upper-case extension, whether
// the answer was Yes or No. Without a tick nothing is stored.
TEST_F(Registration, TheTickTurnsTheStartUpCheckOffWhateverTheAnswer)
{
    const struct {
        const char* Extension;
        int16_t Answer;
        bool Tick;
        const char* Setting;
        const char* Stored;
        bool Registers;
    } cases[] = {
        {"ico", AnswerNo, true, "CheckICO", "False", false},
        {"cur", AnswerYes, true, "CheckCUR", "False", true},
        {"ani", AnswerNo, false, "CheckANI", "(none)", false},
    };
    for (const auto& c : cases) {
        questions.PressInMessageWindow(c.Answer, c.Tick);
        // When the first answer did not register the type, the second check finds the same
        // mismatch and asks again, so a second No is queued.
        if (!c.Registers)
            questions.PressInMessageWindow(AnswerNo); // the second check asks again
        EXPECT_FALSE(Check(c.Extension));
        EXPECT_EQ(Setting(c.Setting), c.Stored) << c.Extension;
        EXPECT_EQ(Check(c.Extension), c.Registers) << c.Extension;
    }
}

// A stored Messages entry for this question does not stop it from being shown, while passing false
// for asking shows nothing and simply fails.
TEST_F(Registration, TheQuestionIsShownEvenWhenSwitchedOffAndNotWithoutAsk)
{
    SetXMLString("Messages\\ICOSortlink", "True", state.MessagesXml);
    questions.PressInMessageWindow(AnswerNo, true);
    EXPECT_FALSE(Check("ico"));
    EXPECT_EQ(questions.Asked().size(), 1u);
    EXPECT_FALSE(CheckDefaultEditor(where, state, questions, "ico", false));
    EXPECT_EQ(questions.Asked().size(), 1u);
}

TEST_F(Registration, AProgramInTheRootFolderMatchesItsOwnCommand)
{
    FileTypeRegistration root{registry, notifier, "/"};
    // Joining "/" with the program name gives a double slash. Registering and checking both use
    // the same text, so they still match.
    EXPECT_EQ(OpenCommand("/"), "\"//glimworth\" \"%1\"");
    RegisterExtension(root, "ico", false);
    EXPECT_TRUE(CheckDefaultEditor(root, state, questions, "ico", true));
}

} // namespace
} // namespace glimworth
