/*
 * Tests the help and web-page openers and the screen colour check, using a recording opener that
 * can be told to fail and ScriptedQuestions, which supplies queued answers and keeps every
 * request. ShowHelpTopic checks the help folder for the page before opening it and reports a
 * missing page differently from a page no program could show. ShellOpen reports a failed open
 * once. CheckScreenColors asks only at eight bits per pixel or fewer.
 */
#include <gtest/gtest.h>

#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/screen_check.h"
#include "glimworth/services/xml_store.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth {
namespace {

TEST(ShowHelpTopic, OpensTheTopicPageOrReportsTheMissingHelp)
{
    TempFolder help;
    const auto page = help.Write("Welcome.htm", "<html></html>");
    RecordingOpener opener;
    platform::HelpViewer viewer(opener, help.Path().string());
    ScriptedQuestions questions;
    // One OK is queued because only the missing page should raise a message.
    questions.AnswerMessageBox(AnswerOK);

    ShowHelpTopic("Welcome.htm", questions, viewer);
    ShowHelpTopic("Missing.htm", questions, viewer);

    // Only the existing page reaches the opener, by its full path in the help folder.
    EXPECT_EQ(opener.Opened, std::vector<std::string>{page});
    const auto asked = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Text, "The Help file could not be found.  Please reinstall Glimworth.");
    EXPECT_EQ(asked[0].Icon, MessageIcon::Critical);
    EXPECT_EQ(asked[0].Buttons, MessageButtons::OK);
}

// With the page there but no program to show it, the message names that
// cause and the page's file, not a missing help file.
TEST(ShowHelpTopic, APageThatNoProgramCanShowIsReportedAsSuch)
{
    TempFolder help;
    const auto page = help.Write("Welcome.htm", "<html></html>");
    RecordingOpener opener;
    opener.Works = false;
    platform::HelpViewer viewer(opener, help.Path().string());
    ScriptedQuestions questions;
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);

    ShowHelpTopic("Welcome.htm", questions, viewer);
    ShowHelpTopic("Missing.htm", questions, viewer);

    const auto asked = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(asked.size(), 2u);
    // The message names the page's full path so the user can find it.
    EXPECT_EQ(asked[0].Text, "No program could show the Help file " + page + ".  Please install a web browser.");
    EXPECT_EQ(asked[0].Icon, MessageIcon::Critical);
    // A missing page still gives the missing-help text even when the opener fails, because the
    // page check comes before any opening.
    EXPECT_EQ(asked[1].Text, "The Help file could not be found.  Please reinstall Glimworth.");
}

TEST(ShowHelpTopic, TheShippedTopicsExist)
{
    RecordingOpener opener;
    // GLIMWORTH_SOURCE_DIR points the viewer at the source tree's help pages, so renaming a
    // shipped page breaks this test.
    platform::HelpViewer viewer(opener, std::string(GLIMWORTH_SOURCE_DIR) + "/resources/help");
    ScriptedQuestions questions;
    ShowHelpTopic("Welcome.htm", questions, viewer);
    ShowHelpTopic("Tutorial.htm", questions, viewer);
    EXPECT_EQ(opener.Opened.size(), 2u);
}

TEST(ShellOpen, HandsTheTargetToTheOpenerAndReportsOnceWhenNothingShowsIt)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    // A web address passes to the opener unchanged, and success asks nothing.
    ShellOpen("https://example.org/support/", opener, questions);
    EXPECT_EQ(opener.Opened, std::vector<std::string>{"https://example.org/support/"});
    EXPECT_TRUE(questions.AskedOf<MessageBoxRequest>().empty());

    opener.Works = false;
    questions.AnswerMessageBox(AnswerOK);
    ShellOpen("https://example.org/support/", opener, questions);
    const auto asked = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Text, "No program could show the web page https://example.org/support/.  Please install a web browser.");
}

TEST(CheckScreenColors, AsksOnlyAtEightBitsOrFewer)
{
    std::string messages;
    ScriptedQuestions questions;
    // Only two answers are queued: No for the first 8-bit call, then Yes with the tick for the
    // 4-bit call. This switches the question off, so the later 8-bit call is not asked.
    questions.PressInMessageWindow(AnswerNo).PressInMessageWindow(AnswerYes, true);
    // At 16 bits nothing is asked and the program continues.
    EXPECT_TRUE(CheckScreenColors(messages, questions, 16));
    EXPECT_FALSE(CheckScreenColors(messages, questions, 8)) << "No ends the program";
    EXPECT_TRUE(CheckScreenColors(messages, questions, 4));
    EXPECT_TRUE(CheckScreenColors(messages, questions, 8)) << "switched off: continue as with Yes";

    const auto asked = questions.AskedOf<MessageWindowRequest>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Key, "ScreenColors");
    EXPECT_EQ(asked[0].IconKind, 1);
    EXPECT_FALSE(asked[0].OKOnly);
    EXPECT_TRUE(asked[0].YesIsDefault);
    EXPECT_EQ(asked[0].Title, "Tarnwick Glimworth");
}

} // namespace
} // namespace glimworth
