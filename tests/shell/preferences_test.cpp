/*
 * Tests the preference logic. ReadPreferences parses a settings document into a Preferences value
 * and falls back to each field's default on missing or invalid text, and WritePreferences stores
 * the value back. The file helpers save, clear and remove the settings and messages files named in
 * the fixture state. Template helpers refuse to edit or delete built-in templates and ask before
 * deleting a user template. Message-box answers are queued in advance and used in order.
 */
#include "glimworth/shell/preferences.h"

#include <filesystem>

#include "glimworth/services/xml_store.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

using PreferencesLogic = ShellFixture;

TEST_F(PreferencesLogic, WithoutSettingsEveryPreferenceHasItsDefault)
{
    // An empty settings string gives exactly the default-constructed value.
    EXPECT_EQ(ReadPreferences(""), Preferences{});
    EXPECT_EQ(Preferences{}.ExportBackcolor, 16777215);
    EXPECT_EQ(BlankIconEntries(), (std::vector<std::string>{"32 x 32 Alpha", "32 x 32 True Color",
                                                            "32 x 32 256 Colors", "48 x 48 Alpha",
                                                            "48 x 48 True Color", "48 x 48 256 Colors"}));
}

// For the Check settings and Splash, only "False" or "0" turns the value off, and any other text
// keeps the default. Numbers outside the accepted range or not whole numbers also keep the
// default, such as Startup 7, BlankIcon 6 or 2.5, and ExportBackcolor -3 or "red".
TEST_F(PreferencesLogic, ReadsTruthValuesNumbersAndHandEditedText)
{
    const struct {
        const char* Key;
        const char* Stored;
        Preferences Read;
    } cases[] = {
        {"CheckICO", "False", {.CheckICO = false}},
        {"CheckICO", "0", {.CheckICO = false}},
        {"CheckICO", "1", {}},
        {"CheckICO", "-1", {}},
        {"CheckICO", "maybe", {}},
        {"CheckCUR", "False", {.CheckCUR = false}},
        {"CheckANI", "0", {.CheckANI = false}},
        {"Splash", "0", {.Splash = false}},
        {"Splash", "yes", {}},
        {"Startup", "1", {.Startup = 1}},
        {"Startup", "2", {.Startup = 2}},
        {"Startup", "7", {}},
        {"BlankIcon", "4", {.BlankIcon = 4}},
        {"BlankIcon", "6", {}},
        {"BlankIcon", "2.5", {}},
        {"ExportBackcolor", "255", {.ExportBackcolor = 255}},
        {"ExportBackcolor", "-3", {}},
        {"ExportBackcolor", "red", {}},
    };
    // Each case starts from an empty document holding only its one setting, so every other field
    // must equal its default.
    for (const auto& c : cases) {
        std::string settings;
        SetXMLString(std::string("Settings\\") + c.Key, c.Stored, settings);
        EXPECT_EQ(ReadPreferences(settings), c.Read) << c.Key << " " << c.Stored;
    }
}

TEST_F(PreferencesLogic, WritesEverySettingInItsStoredForm)
{
    WritePreferences(Preferences{}, state.SettingsXml);
    ExpectDefaultPreferencesIn(state.SettingsXml);

    // Splash is then written as "0" while CheckCUR is written as "False", so the two kinds of
    // setting use different stored forms. Reading everything back gives the same value.
    const Preferences changed{255, 2, 4, false, true, false, true};
    WritePreferences(changed, state.SettingsXml);
    EXPECT_EQ(Setting("Splash"), "0");
    EXPECT_EQ(Setting("CheckCUR"), "False");
    EXPECT_EQ(Setting("BlankIcon"), "4");
    EXPECT_EQ(ReadPreferences(state.SettingsXml), changed);
}

TEST_F(PreferencesLogic, SavingWritesTheMessagesFileOnlyWhenItHoldsSomething)
{
    // The messages document is still empty, so only the settings file is written.
    SavePreferenceFiles(state);
    EXPECT_TRUE(std::filesystem::exists(state.SettingsFile));
    EXPECT_FALSE(std::filesystem::exists(state.MessagesFile));
    SetXMLString("Messages\\Hint", "True", state.MessagesXml);
    SavePreferenceFiles(state);
    EXPECT_TRUE(std::filesystem::exists(state.MessagesFile));
}

TEST_F(PreferencesLogic, ClearingRemovesFilesAndDocumentsClearAllAfterAsking)
{
    SetXMLString("Settings\\RecentFile2", "/a.ico", state.SettingsXml);
    // Clearing sets all four recent-file entries to empty text, not just the one that was filled.
    ClearRecentFiles(state.SettingsXml);
    for (const char* key : {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"})
        EXPECT_EQ(Setting(key), "") << key;

    SetXMLString("Messages\\Hint", "True", state.MessagesXml);
    SavePreferenceFiles(state);
    ClearMessages(state);
    EXPECT_FALSE(std::filesystem::exists(state.MessagesFile));
    EXPECT_EQ(state.MessagesXml, "");
    EXPECT_TRUE(std::filesystem::exists(state.SettingsFile));

    // No is queued first, so the first ClearAll declines and keeps the file. The Yes queued second
    // lets the next call remove the settings file and empty the document.
    questions.AnswerMessageBox(AnswerNo).AnswerMessageBox(AnswerYes);
    EXPECT_FALSE(ClearAll(state, questions));
    EXPECT_TRUE(std::filesystem::exists(state.SettingsFile));
    EXPECT_TRUE(ClearAll(state, questions));
    EXPECT_FALSE(std::filesystem::exists(state.SettingsFile));
    EXPECT_EQ(state.SettingsXml, "");
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().at(0).Buttons, MessageButtons::YesNo);
}

TEST_F(PreferencesLogic, BuiltInTemplatesAreRefusedAndUserTemplatesDeletedAfterAsking)
{
    // The first argument marks a built-in template. The list is then reloaded from disk so that it
    // holds both templates at indexes 0 and 1.
    WriteTemplate(true, "Windows Vista", "16,16,4,0\n");
    WriteTemplate(false, "Mine", "32,32,4,0\n");
    ReloadTemplates(context);
    ASSERT_EQ(state.Templates.Count(), 2);

    // One OK is queued for each refusal message.
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(MayEditTemplate(context, 0));
    EXPECT_FALSE(DeleteTemplate(context, 0));
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: This template cannot be edited.",
                                                                "message box: This template cannot be deleted."}));
    EXPECT_TRUE(MayEditTemplate(context, 1));

    // Deleting a user template asks first. No keeps the file, and Yes removes it.
    questions.AnswerMessageBox(AnswerNo);
    EXPECT_FALSE(DeleteTemplate(context, 1));
    EXPECT_TRUE(std::filesystem::exists(folder.File("data/Templates/Mine.ini")));
    questions.AnswerMessageBox(AnswerYes);
    EXPECT_TRUE(DeleteTemplate(context, 1));
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/Templates/Mine.ini")));
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Text, "Delete the template \"Mine\"?");
}

TEST_F(PreferencesLogic, AddSaysWhenTheListIsFull)
{
    EXPECT_TRUE(MayAddTemplate(context));
    // After seventeen user templates are written and reloaded, adding is refused with a single
    // message box.
    for (int i = 0; i < 17; ++i)
        WriteTemplate(false, "T" + std::to_string(10 + i), "16,16,4,0\n");
    ReloadTemplates(context);
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(MayAddTemplate(context));
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
}

} // namespace
} // namespace glimworth::test
