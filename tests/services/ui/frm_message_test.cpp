/*
 * Checks frmMessage, the window behind message questions. Prepare fills the title, text, icon and
 * buttons from a MessageWindowRequest and lays the window out. Reply reports the button pressed
 * together with the tick box, and Ask shows the window modally and returns that reply. WhenModal
 * scripts the window before Ask is called, so each script runs while the window waits. The layout
 * tests read the label's wrapped lines through LineStarts, and the last test goes through
 * ShowMessage and EditorQuestions to check that the tick is written to the message store.
 */
#include "glimworth/services/ui/frm_message.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "glimworth/services/message_box.h"
#include "glimworth/dialogs/ui/editor_questions.h"
#include "glimworth/services/ui/message_icons.h"
#include "glimworth/services/xml_store.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

// OKOnly picks the single OK button over Yes and No, YesIsDefault makes Yes the default button,
// and IconKind selects the icon, 0 to 3 in the order of the icon test.
MessageWindowRequest Request(bool okOnly, bool yesIsDefault, int iconKind = 0)
{
    MessageWindowRequest request;
    request.Key = "Key";
    request.Text = "The text";
    request.OKOnly = okOnly;
    request.YesIsDefault = yesIsDefault;
    request.IconKind = iconKind;
    request.Title = "Tarnwick Glimworth";
    return request;
}

// Where each line of the label's text begins, as the label wraps it at its width.
std::vector<qsizetype> LineStarts(const QLabel& label)
{
    // Lays the text out again with the label's font and word wrap at its content width, so the
    // line starts match the label's own as long as both wrap the same way.
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

TEST(frmMessage, ShowsTheButtonsOfItsKind)
{
    frmMessage window(nullptr, false);
    EXPECT_EQ(window.chkShow->text(), "Do not show this message again");

    window.Prepare(Request(true, true));
    EXPECT_EQ(window.windowTitle(), "Tarnwick Glimworth");
    EXPECT_EQ(window.lblMessage->text(), "The text");
    EXPECT_FALSE(window.cmdOK->isHidden());
    EXPECT_TRUE(window.cmdYes->isHidden());
    EXPECT_TRUE(window.cmdNo->isHidden());
    EXPECT_TRUE(window.cmdOK->isDefault());
    EXPECT_FALSE(window.cmdYes->isDefault());

    // Ticked before the next Prepare, to show that Prepare clears it.
    window.chkShow->setChecked(true);
    window.Prepare(Request(false, true));
    EXPECT_FALSE(window.chkShow->isChecked()) << "unticked whenever the window opens";
    EXPECT_TRUE(window.cmdOK->isHidden());
    EXPECT_FALSE(window.cmdYes->isHidden());
    EXPECT_FALSE(window.cmdNo->isHidden());
    EXPECT_TRUE(window.cmdYes->isDefault());
    EXPECT_FALSE(window.cmdOK->isDefault());

    // With Yes not the default and OK hidden, no button is the default.
    window.Prepare(Request(false, false));
    EXPECT_FALSE(window.cmdYes->isDefault());
    EXPECT_FALSE(window.cmdOK->isDefault());
}

TEST(frmMessage, DrawsTheSystemIconOfTheKind)
{
    frmMessage window(nullptr, false);
    const MessageIcon icons[] = {MessageIcon::Exclamation, MessageIcon::Critical, MessageIcon::Information,
                                 MessageIcon::Question};
    // Kind 0 is Exclamation, 1 Critical, 2 Information and 3 Question; each shown pixmap must
    // equal the one MessageIconPixmap draws for the box's width and must fit inside the box.
    for (int kind = 0; kind < 4; ++kind) {
        window.Prepare(Request(true, false, kind));
        const QPixmap shown = window.picIcon->pixmap();
        EXPECT_FALSE(shown.isNull());
        const int room = window.picIcon->width();
        EXPECT_EQ(shown.toImage(), MessageIconPixmap(icons[kind], window, room).toImage()) << kind;
        EXPECT_LE(shown.deviceIndependentSize().width(), room) << kind << ": whole within its box";
        EXPECT_LE(shown.deviceIndependentSize().height(), window.picIcon->height()) << kind;
    }
}

TEST(frmMessage, ButtonsAnswerWithTheTickAndClosingAnswersNothing)
{
    frmMessage window(nullptr, false);
    window.Prepare(Request(false, true));
    window.chkShow->setChecked(true);
    // Clicking No answers AnswerNo and carries the tick, both read back through Reply.
    window.cmdNo->click();
    EXPECT_EQ(window.Reply().Button, AnswerNo);
    EXPECT_TRUE(window.Reply().DoNotShowAgain);

    WhenModal<frmMessage>([](frmMessage& open) {
        open.chkShow->setChecked(true);
        PressKey(open, Qt::Key_Escape);
    });
    // Escape gives a false Button and drops the tick the script set, so cancelling does not carry
    // the tick.
    const auto escaped = window.Ask(Request(false, true));
    EXPECT_FALSE(escaped.Button);
    EXPECT_FALSE(escaped.DoNotShowAgain);

    // Closing the window answers nothing as well, even when OK is the only button.
    WhenModal<frmMessage>([](frmMessage& open) { open.close(); });
    EXPECT_FALSE(window.Ask(Request(true, false)).Button);

    // Return presses the default button, which is Yes here.
    WhenModal<frmMessage>([](frmMessage& open) { PressKey(open, Qt::Key_Return); });
    EXPECT_EQ(window.Ask(Request(false, true)).Button, AnswerYes) << "Enter presses the default button";
}

TEST(frmMessage, ALongTextMakesTheWindowTallerInsteadOfBeingCut)
{
    frmMessage window(nullptr, false);
    window.Prepare(Request(true, false));
    // The height for the short text is the baseline that twelve sentences must exceed.
    const int designHeight = window.height();
    MessageWindowRequest longText = Request(true, false);
    for (int sentence = 0; sentence < 12; ++sentence)
        longText.Text += "This sentence makes the message longer than its label.  ";
    window.Prepare(longText);
    EXPECT_GT(window.height(), designHeight);
    // The label must be at least as tall as its wrapped text needs at its width, and OK must sit
    // below the label.
    EXPECT_GE(window.lblMessage->height(), window.lblMessage->heightForWidth(window.lblMessage->width()));
    EXPECT_GT(window.cmdOK->y(), window.lblMessage->geometry().bottom());
}

TEST(frmMessage, TheTickBoxSitsBelowTheTextsLastLine)
{
    frmMessage window(nullptr, false);
    // One line, five short lines and nine short lines.
    for (const char* text : {"One line.", "One.\nTwo.\nThree.\nFour.\nFive.", "1\n2\n3\n4\n5\n6\n7\n8\n9"}) {
        MessageWindowRequest request = Request(false, true);
        request.Text = text;
        window.Prepare(request);
        // The text's bottom comes from heightForWidth rather than the label's own height, which
        // may be larger than the text needs.
        const int textBottom = window.lblMessage->y() + window.lblMessage->heightForWidth(window.lblMessage->width());
        EXPECT_GE(window.chkShow->y(), textBottom) << text;
        EXPECT_GE(window.cmdYes->y(), window.chkShow->geometry().bottom()) << text;
        EXPECT_LE(window.cmdYes->geometry().bottom(), window.height()) << text;
    }
}

TEST(frmMessage, AMenuPathIsNeverBrokenAcrossLines)
{
    frmMessage window(nullptr, false);
    bool pathBeganALine = false;
    // Words in front move the path across the label's right edge.
    for (int words = 0; words < 40; ++words) {
        MessageWindowRequest request = Request(true, false);
        for (int word = 0; word < words; ++word)
            request.Text += "a ";
        request.Text += "click File->Properties.";
        window.Prepare(request);
        const QString shown = window.lblMessage->text();
        // Removing every U+2060 word joiner gives back the request text, so joiners are the only
        // change made; they join the path's parts so the label cannot wrap inside it.
        EXPECT_EQ(QString(shown).remove(QChar(0x2060)).toStdString(), request.Text);
        const qsizetype pathStart = shown.indexOf("File");
        // Ten is the length of Properties, so the span runs from the F of File to just past the
        // path's last letter; a line beginning strictly inside that span fails.
        const qsizetype pathEnd = shown.indexOf("Properties") + 10;
        for (const qsizetype start : LineStarts(*window.lblMessage)) {
            EXPECT_FALSE(start > pathStart && start < pathEnd) << words << " words, a line begins at " << start;
            pathBeganALine = pathBeganALine || start == pathStart;
        }
    }
    // At least one word count must start a line exactly at File, or the joiners could also have
    // blocked the wrap before the path.
    EXPECT_TRUE(pathBeganALine) << "the text still wraps at the blank before the path";
}

TEST(frmMessage, ShowMessageThroughTheEditorsWindowStoresTheTick)
{
    bool useNewFont = false;
    EditorQuestions questions(nullptr, useNewFont);
    std::string messages;
    WhenModal<frmMessage>([](frmMessage& open) {
        open.chkShow->setChecked(true);
        open.cmdYes->click();
    });
    // The script ticks the box and presses Yes; the answer comes back, and the tick is stored as
    // True under Messages\SortIcons in the messages text.
    EXPECT_EQ(ShowMessage(messages, questions, "SortIcons", "Sort?", false, 0, AnswerYes, true, "Tarnwick Glimworth",
                          false),
              AnswerYes);
    EXPECT_EQ(GetXMLString("Messages\\SortIcons", messages, ""), "True");
}

} // namespace
} // namespace glimworth
