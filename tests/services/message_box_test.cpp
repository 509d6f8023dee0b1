/*
 * Tests ShowMessage, which shows a keyed message window through Questions and keeps a per-key
 * switched-off flag in the messages XML under Messages\key. A ticked answer stores True, and later
 * calls then return the caller's default answer without asking. A call with alwaysShow asks anyway
 * and stores the new tick state. Closing the window gives No, or OK for an OK-only box, and stores
 * nothing.
 */
#include "glimworth/services/message_box.h"

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"

namespace glimworth {
namespace {

// A Yes/No question with Yes as default, answered 6 when switched off.
int16_t AskDelete(std::string& messages, Questions& questions, bool alwaysShow = false)
{
    // The arguments are the key, the text, not OK-only, icon 0, Yes as the default answer, Yes as
    // the default button, and the title.
    return ShowMessage(messages, questions, "DeleteIcon", "Delete?", false, 0, AnswerYes, true, "Tarnwick Glimworth",
                       alwaysShow);
}

TEST(ShowMessage, TheTickSwitchesTheMessageOffUntilAnAlwaysShownAnswerSwitchesItOn)
{
    std::string messages;
    ScriptedQuestions questions;
    // The first No comes with the tick set and the second without it, so the first switches the
    // message off and the second switches it back on.
    questions.PressInMessageWindow(AnswerNo, true).PressInMessageWindow(AnswerNo, false);

    EXPECT_EQ(AskDelete(messages, questions), AnswerNo);
    EXPECT_EQ(GetXMLString("Messages\\DeleteIcon", messages, ""), "True");
    EXPECT_EQ(AskDelete(messages, questions), AnswerYes) << "switched off: the caller's default";
    // alwaysShow asks despite the stored True, and the unticked answer overwrites it with False.
    EXPECT_EQ(AskDelete(messages, questions, true), AnswerNo);
    EXPECT_EQ(GetXMLString("Messages\\DeleteIcon", messages, ""), "False");
    // Only two windows appear, because the switched-off call in between asked nothing.
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message window DeleteIcon: Delete?", "message window DeleteIcon: Delete?"}));
}

TEST(ShowMessage, ShowsTheCallersRequest)
{
    std::string messages;
    ScriptedQuestions questions;
    questions.PressInMessageWindow(AnswerOK).PressInMessageWindow(AnswerYes).PressInMessageWindow(AnswerYes);
    ShowMessage(messages, questions, "Export", "Note", true, 2, AnswerOK, true, "Title", false);
    ShowMessage(messages, questions, "SortIcons", "Sort?", false, 3, AnswerYes, true, "Title", false);
    ShowMessage(messages, questions, "256Compression", "Compress?", false, 0, AnswerNo, false, "Title", false);

    const auto asked = questions.AskedOf<MessageWindowRequest>();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].OKOnly);
    // The Yes-default flag was passed as true but is dropped, because an OK-only box has no Yes.
    EXPECT_FALSE(asked[0].YesIsDefault) << "an OK box has no Yes button";
    EXPECT_EQ(asked[0].IconKind, 2);
    EXPECT_EQ(asked[0].Title, "Title");
    EXPECT_TRUE(asked[1].YesIsDefault);
    EXPECT_FALSE(asked[2].OKOnly);
    EXPECT_FALSE(asked[2].YesIsDefault);
}

TEST(ShowMessage, ClosingTheWindowIsNoOrOKAndStoresNothing)
{
    struct Case {
        bool OKOnly;
        bool DefaultFlag;
        int16_t Expected;
    };
    for (const Case c : {Case{false, true, AnswerNo}, Case{false, false, AnswerNo}, Case{true, true, AnswerOK}}) {
        std::string messages = NewXMLDocument();
        ScriptedQuestions questions;
        questions.CloseMessageWindow();
        EXPECT_EQ(ShowMessage(messages, questions, "Key", "Text", c.OKOnly, 0, AnswerYes, c.DefaultFlag, "T", false),
                  c.Expected);
        // Comparing with a fresh document shows that closing the window wrote no key at all.
        EXPECT_EQ(messages, NewXMLDocument());
    }
}

TEST(ShowMessage, OnlyTrueSwitchesAMessageOff)
{
    // Any stored text other than True, including "yes", "1" and empty, leaves the message on, so
    // it is asked again.
    for (const char* stored : {"yes", "1", "", "False"}) {
        std::string messages;
        SetXMLString("Messages\\DeleteIcon", stored, messages);
        ScriptedQuestions questions;
        questions.PressInMessageWindow(AnswerNo);
        EXPECT_EQ(AskDelete(messages, questions), AnswerNo) << stored;
    }
}

} // namespace
} // namespace glimworth
