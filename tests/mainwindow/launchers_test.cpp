/*
 * Tests the launchers of outside programs and the template choice. The web-page launchers open a
 * fixed address through an opener and report a failure in a message box. StartIconCustomizer
 * starts a program from the given folder. The template functions pick the default template and
 * find the user's choice again after the preferences change the table. The opener and the launcher
 * record what they were asked to start, and clearing their Works flag makes starting fail.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "glimworth/mainwindow/launchers.h"
#include "glimworth/services/program_version.h"
#include "glimworth/services/web_pages.h"
#include "support/recording_launcher.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;

namespace {
// Fills TemplateList with the names in order, raising TemplateCount before each one.
TemplateTable TemplatesNamed(std::initializer_list<const char*> names)
{
    TemplateTable table;
    for (const char* name : names)
        table.TemplateList[static_cast<std::size_t>(++table.TemplateCount)].TemplateName = name;
    return table;
}
} // namespace

// The update address carries exactly three query items, action, app and version in that order, and
// the version has three numbers.
TEST(Launchers, WebPagesOfTheMakersSite)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    UpdateWeb(opener, questions);
    OpenSupportPage(opener, questions);
    const std::string version = VersionNumbers();
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{
                                 std::string(MakerSite) + "/do/action.aspx?action=update&app=gw&version=" + version,
                                 std::string(MakerSite) + "/support/"}));
    const QUrlQuery query(QUrl(QString::fromStdString(opener.Opened[0])));
    ASSERT_EQ(query.queryItems().size(), 3);
    EXPECT_EQ(query.queryItems()[0].first, "action");
    EXPECT_EQ(query.queryItems()[1].first, "app");
    EXPECT_EQ(query.queryItems()[2].first, "version");
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << "major, minor and revision";
}

// Where no program can show a page, each launcher says so once, naming it.
TEST(Launchers, AWebPageThatNothingShowsIsReportedOnce)
{
    RecordingOpener opener;
    opener.Works = false;
    ScriptedQuestions questions;
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    UpdateWeb(opener, questions);
    OpenSupportPage(opener, questions);
    const auto asked = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Text, "No program could show the web page " + UpdatePageAddress() + ".  Please install a web browser.");
    EXPECT_EQ(asked[1].Text, "No program could show the web page " + SupportPageAddress() + ".  Please install a web browser.");
}

// The customizer must be a file named glimworthicons in the given folder. When it is absent
// nothing starts and a critical box titled with the program name appears; once present it starts
// without a message; a failed start names its full path.
TEST(Launchers, TheCustomizerStartsFromBesideTheEditorOrIsReportedMissing)
{
    TempFolder folder;
    RecordingLauncher launcher;
    ScriptedQuestions questions;
    questions.AnswerMessageBox(AnswerOK);
    StartIconCustomizer(questions, launcher, folder.Path().string());
    EXPECT_TRUE(launcher.Started.empty());
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
    const MessageBoxRequest missing = questions.AskedOf<MessageBoxRequest>()[0];
    EXPECT_EQ(missing.Text, "The Customize Icons file could not be found.  Please reinstall Glimworth.");
    EXPECT_EQ(missing.Icon, MessageIcon::Critical);
    EXPECT_EQ(missing.Title, "Glimworth");

    folder.Write("glimworthicons", "");
    StartIconCustomizer(questions, launcher, folder.Path().string());
    EXPECT_EQ(launcher.Started, std::vector<std::string>{folder.File("glimworthicons")});
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);

    launcher.Works = false;
    questions.AnswerMessageBox(AnswerOK);
    StartIconCustomizer(questions, launcher, folder.Path().string());
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 2u);
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[1].Text,
              "The Customize Icons file " + folder.File("glimworthicons") + " could not be started.  Please reinstall Glimworth.");
}

// The default is the last template whose name matches exactly; with no match the result is 0, and
// with no templates it is -1.
TEST(Launchers, TheDefaultTemplateIsTheLastWindowsVista)
{
    EXPECT_EQ(DefaultTemplateIndex(TemplatesNamed({"Favicon", "Windows Vista", "Windows XP", "Windows Vista"})), 3);
    EXPECT_EQ(DefaultTemplateIndex(TemplatesNamed({"Favicon", "windows vista"})), 0) << "exact names only";
    EXPECT_EQ(DefaultTemplateIndex(TemplatesNamed({})), -1);
}

// A choice is found again by its exact name. nullopt before means the Custom choice and stays -1,
// while a template really named Custom is found by name. A name gone from the table falls back to
// the default, index 2 here, and sets CurrentRemoved; TellTemplateRemoved shows the matching
// notice.
TEST(Launchers, TheTemplateChoiceSurvivesThePreferences)
{
    const TemplateTable after = TemplatesNamed({"Favicon", "Mine", "Windows Vista", "Custom"});
    const struct {
        const char* What;
        std::optional<std::string> Before;
        int Index;
        bool Removed;
    } cases[] = {
        {"unchanged", "Mine", 1, false},
        {"Custom stays Custom", std::nullopt, -1, false},
        {"a template named Custom is a template", "Custom", 3, false},
        {"removed: the default", "Gone", 2, true},
        {"names are exact", "mine", 2, true},
    };
    for (const auto& c : cases) {
        const TemplateChoice choice = ChoiceAfterPreferences(after, c.Before);
        EXPECT_EQ(choice.TemplateIndex, c.Index) << c.What;
        EXPECT_EQ(choice.CurrentRemoved, c.Removed) << c.What;
    }
    ScriptedQuestions questions;
    questions.AnswerMessageBox(AnswerOK);
    TellTemplateRemoved(questions);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: Your current template has been deleted.  "
                                                               "The default template has been selected."});
}
