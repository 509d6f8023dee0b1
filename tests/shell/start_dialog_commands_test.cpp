/*
 * Exercises the start dialog's commands on a ShellFixture. These cover listing recent files from
 * the settings document, checking size boxes, and creating documents from templates, custom sizes
 * and cursors. They also cover storing the startup choice. StartDialog adds helpers that write
 * RecentFileN settings and load templates from the fixture's two folders. state.Templates starts
 * empty, so template tests must load before they create. Answers to dialogs are queued on
 * questions before each command runs and read back afterwards with AskedOf.
 */
#include "glimworth/shell/start_dialog_commands.h"

#include "glimworth/services/template_loader.h"
#include "glimworth/services/xml_store.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

struct StartDialog : ShellFixture {
    void SetRecent(int entry, const std::string& path)
    {
        // Writes to the in-memory settings document only, not to the settings file.
        SetXMLString("Settings\\RecentFile" + std::to_string(entry), path, state.SettingsXml);
    }
    void LoadTemplatesFromFolders()
    {
        LoadTemplates(state.Templates, questions, context.BuiltInTemplatesFolder, context.UserTemplatesFolder);
    }
};

TEST_F(StartDialog, ListsTheRecentFilesThatStillExistWithShortTitles)
{
    // These two files are created so that RecentEntries keeps them. Entry 1 points at a path that
    // is never written, so it is dropped and the list holds two entries.
    const std::string second = folder.Write("icons/twenty-one chars.ico", "x");
    const std::string third = folder.Write("icons/fifteen chr.ico", "x");
    SetRecent(1, folder.File("icons/gone.ico"));
    SetRecent(2, second);
    SetRecent(3, third);
    const std::vector<RecentEntry> entries = RecentEntries(state.SettingsXml);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Path, second);
    // A title longer than 15 characters keeps its first 13 and adds "...". "twenty-one chars.ico"
    // has 20 characters and becomes "twenty-one ch" plus "...".
    EXPECT_EQ(entries[0].Title, "twenty-one ch...");
    EXPECT_EQ(entries[1].Title, "fifteen chr.ico") << "15 characters stay whole";
    // Twelve two-byte letters and ".ico": 16 characters in 28 bytes.
    const std::string letters = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC";
    // The first 13 characters here are the twelve letters and the dot, so the title is the
    // letters, the dot, and "...".
    EXPECT_EQ(RecentTitle("/a/" + letters + ".ico"), letters + "....")
        << "characters, not bytes";
    EXPECT_TRUE(RecentEntries("").empty());
}

TEST_F(StartDialog, SizeBoxesAcceptWholeSizesFrom1To256)
{
    // Surrounding spaces are accepted, and fractions inside 1 to 256 pass. 256.5 and 0.4 lie
    // outside that range and are refused.
    for (const char* good : {"1", "256", "32", " 48 ", "32.4"})
        EXPECT_TRUE(AcceptableSize(good)) << good;
    for (const char* bad : {"0", "300", "abc", "", "256.5", "-16", "0.4"})
        EXPECT_FALSE(AcceptableSize(bad)) << bad;
}

TEST_F(StartDialog, ATemplateMakesOneImagePerFormatInOrder)
{
    // Each line holds width, height, colour code and compressed flag. The colour codes 1, 3 and 2
    // come out as depths 4, 24 and 8 in the images below.
    WriteTemplate(false, "Three", "16,16,1,0\n32,24,3,1\n48,48,2,0\n");
    LoadTemplatesFromFolders();
    ASSERT_EQ(state.Templates.Count(), 1);
    // CURMode is set beforehand to show that creating from a template clears the cursor modes.
    state.Document.CURMode = true;
    CreateFromTemplate(context, 0);

    const IconDocument& document = state.Document;
    ASSERT_EQ(document.LastIcon, 2);
    EXPECT_EQ(document.Info(0), (IconImageInfo{15, 15, 4, 0, 0}));
    // The 32,24 line is stored as maximum indices 23 then 31, and its compressed flag 1 lands in
    // the last field.
    EXPECT_EQ(document.Info(1), (IconImageInfo{23, 31, 24, 0, 1}));
    EXPECT_EQ(document.Info(2), (IconImageInfo{47, 47, 8, 0, 0}));
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_FALSE(document.CURMode || document.ANIMode);
    EXPECT_EQ(view.SelectedTemplates, std::vector<int>{0});
    EXPECT_EQ(view.ClickedImages, std::vector<int>{0});
}

TEST_F(StartDialog, ACustomIconTakesTheBoxesAndChoosesCustom)
{
    WriteTemplate(true, "Built In", "32,32,4,0\n");
    LoadTemplatesFromFolders();
    // The boxes are text and are parsed like the size boxes. "48" and "32" give the stored indices
    // {31, 47}, with the second box first.
    CreateCustomIcon(context, "48", "32", 8);
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{31, 47, 8, 0, 0}));
    // With one template loaded, index 1 is the custom entry just past it.
    EXPECT_EQ(view.SelectedTemplates, std::vector<int>{1}) << "the entry after the last template";

    CreateCustomIcon(context, "32.5", "1", 1);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{0, 32, 1, 0, 0})) << "31.5 rounds to the even 32";
}

TEST_F(StartDialog, NewCursorsAskForTheirDepthAtThirtyTwoPixels)
{
    state.Document.AddImage(15, 15, 24, 0);
    // The format dialog is queued as cancelled, so the first CreateCursor leaves the existing 16
    // image in place.
    questions.CancelFormat();
    CreateCursor(context, false);
    EXPECT_EQ(state.Document.Info(0).MaxX, 15) << "cancelled: the document stays";
    const FormatRequest asked = questions.AskedOf<FormatRequest>().at(0);
    EXPECT_EQ(asked.ProposedMaxX, 31);
    EXPECT_EQ(asked.ProposedMaxY, 31);
    EXPECT_EQ(asked.ProposedBitDepth, 4);
    // The proposed format dialog offers only the 32 size. The state's Disable flags are cleared
    // again afterwards.
    EXPECT_TRUE(asked.Disable16 && asked.Disable48 && asked.Disable256);
    EXPECT_FALSE(asked.Disable32);
    EXPECT_FALSE(state.Format.Disable16) << "the next opener finds the options enabled";

    // Chooses 48 x 48 at depth 8 and presses OK in the note window. The cursor keeps the chosen
    // depth, but its size is forced to indices 31, 31.
    questions.ChooseFormat(47, 47, 8).PressInMessageWindow(AnswerOK);
    CreateCursor(context, false);
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{31, 31, 8, 0, 0})) << "32 x 32 whatever the dialog's size";
    EXPECT_TRUE(state.Document.CURMode);
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().at(0).Key, "CreateCursor");

    questions.ChooseFormat(31, 31, 32, 1).PressInMessageWindow(AnswerOK);
    CreateCursor(context, true);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{31, 31, 32, 10, 0}));
    EXPECT_TRUE(state.Document.ANIMode);
    // The animated cursor's note is the second message window asked. It carries the CreateANI key
    // and IconKind 2.
    const MessageWindowRequest note = questions.AskedOf<MessageWindowRequest>().at(1);
    EXPECT_EQ(note.Key, "CreateANI");
    EXPECT_EQ(note.Text, "You've just created an Animated Cursor.  You can have custom sequence, name and author "
                         "information.  To learn more click Help->Help Topics.");
    EXPECT_EQ(note.IconKind, 2);
    EXPECT_EQ(view.ClickedImages, (std::vector<int>{0, 0}));

    // A "True" under Messages\CreateANI switches the note off, so the third CreateCursor asks for
    // no message window.
    SetXMLString("Messages\\CreateANI", "True", state.MessagesXml);
    questions.ChooseFormat(31, 31, 4);
    CreateCursor(context, true);
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 2u) << "switched off";
}

TEST_F(StartDialog, ClosingStoresWhetherToShowItAgain)
{
    StoreStartupChoice(state.SettingsXml, false);
    EXPECT_EQ(GetXMLString("Settings\\Startup", state.SettingsXml, ""), "2");
    StoreStartupChoice(state.SettingsXml, true);
    EXPECT_EQ(GetXMLString("Settings\\Startup", state.SettingsXml, ""), "0");
}

} // namespace
} // namespace glimworth::test
