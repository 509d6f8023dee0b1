/*
 * Drives frmAttributes, the icon size and colour depth dialog, through a FormatRequest. The dialog
 * opens on the proposed size and depth, checks the width and height boxes when they lose focus,
 * and writes its answer back to the request. ScriptedQuestions supplies the answers to any message
 * boxes the dialog asks for and records them. Some tests only build the dialog and drive its
 * controls without showing it.
 */
#include "glimworth/dialogs/ui/frm_attributes.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

struct AttributesFixture : ::testing::Test {
    FormatRequest request;
    std::string messages = NewXMLDocument();
    ScriptedQuestions questions;

    // Sizes are proposed as last indexes, so 15 means a 16-pixel side.
    void Propose(int16_t maxX, int16_t maxY, int16_t depth, int16_t compressed = 0)
    {
        request.ProposedMaxX = maxX;
        request.ProposedMaxY = maxY;
        request.ProposedBitDepth = depth;
        request.ProposedCompressed = compressed;
    }
    // Shows the dialog and lets act drive it while it is open.
    void Run(std::function<void(frmAttributes&)> act)
    {
        // act is registered after the dialog is built but before Ask shows it, so it runs while
        // the dialog is open.
        frmAttributes dialog(request, messages, questions, nullptr, false);
        WhenModal<frmAttributes>(std::move(act));
        dialog.Ask();
    }
    static void Leave(QLineEdit& box)
    {
        // Sends the focus-out event straight to the box, so the check runs without moving the real
        // focus or needing a shown window.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box, &out);
    }
};

TEST_F(AttributesFixture, OpensOnTheProposalAndEnterAcceptsIt)
{
    Propose(15, 15, 8);
    Run([](frmAttributes& dialog) {
        EXPECT_TRUE(dialog.optSz16->isChecked());
        EXPECT_TRUE(dialog.opt256->isChecked());
        EXPECT_EQ(dialog.opt256->text(), "256 Colors  (8 bit)");
        EXPECT_FALSE(dialog.txtWidth->isEnabled());
        EXPECT_FALSE(dialog.lblHeight->isEnabled());
        // While a fixed size is chosen, the width box shows 64 and the custom size controls stay
        // disabled.
        EXPECT_EQ(dialog.txtWidth->text(), "64");
        EXPECT_TRUE(dialog.chkSquare->isChecked());
        EXPECT_TRUE(dialog.chkUseCurrent->isChecked());
        EXPECT_FALSE(dialog.chkCompress->isChecked());
        PressKey(dialog, Qt::Key_Return);
    });
    EXPECT_FALSE(request.AttributesCancel);
    EXPECT_EQ(request.NewMaxX, 15);
    EXPECT_EQ(request.NewMaxY, 15);
    EXPECT_EQ(request.NewBitDepth, 8);
    // Enter accepts the proposal unchanged, with compression off.
    EXPECT_EQ(request.NewCompressed, 0);
}

TEST_F(AttributesFixture, EscapeAndTheCloseBoxCancel)
{
    for (bool escape : {true, false}) {
        Propose(47, 47, 24);
        request.AttributesCancel = false;
        Run([escape](frmAttributes& dialog) {
            // Changes made before cancelling are not written, so the request keeps 47 and 24.
            dialog.optSz256->click();
            dialog.optAlpha->setChecked(true);
            if (escape)
                PressKey(dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        EXPECT_TRUE(request.AttributesCancel);
        EXPECT_EQ(request.NewMaxX, 47);
        EXPECT_EQ(request.NewBitDepth, 24);
    }
}

TEST_F(AttributesFixture, CustomSizes)
{
    Propose(15, 31, 32);
    frmAttributes dialog(request, messages, questions, nullptr, false);
    EXPECT_TRUE(dialog.optSzCustom->isChecked());
    EXPECT_TRUE(dialog.txtWidth->isEnabled());
    EXPECT_FALSE(dialog.chkSquare->isChecked());
    // A 16 by 32 proposal matches no fixed square size, so it opens as custom with Square off.
    EXPECT_EQ(dialog.txtWidth->text(), "16");
    EXPECT_EQ(dialog.txtHeight->text(), "32");

    // With Square the height follows every keystroke in the width.
    dialog.chkSquare->setChecked(true);
    for (const char* typed : {"1", "12", "120"}) {
        dialog.txtWidth->setText(typed);
        EXPECT_EQ(dialog.txtHeight->text(), typed);
    }
    Leave(*dialog.txtWidth);
    // The scroll bars hold the negated size, so leaving the box at 120 sets both bars to -120.
    EXPECT_EQ(dialog.scrWidth->value(), -120);
    EXPECT_EQ(dialog.scrHeight->value(), -120);

    // The up arrow raises the size, the down arrow lowers it.
    dialog.scrWidth->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // SingleStepSub moved the bar from -120 to -121, a size of 121, and Square carried it to the
    // height; SingleStepAdd on the height brings both back to 120.
    EXPECT_EQ(dialog.txtWidth->text(), "121");
    EXPECT_EQ(dialog.txtHeight->text(), "121");
    dialog.scrHeight->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.txtWidth->text(), "120");

    dialog.optSz48->click();
    EXPECT_FALSE(dialog.scrWidth->isEnabled());
    // Picking a fixed size disables the custom controls but keeps what they show.
    EXPECT_EQ(dialog.txtWidth->text(), "120") << "values stay";
}

TEST_F(AttributesFixture, LeavingABoxChecksIt)
{
    struct Case {
        const char* Typed;
        const char* Shown;
        bool Message;
    };
    // Out-of-range numbers are clamped to 1 or 256 with a message. Text that is no number becomes
    // 64 and fractions round, both without a message.
    for (const Case c : {Case{"300", "256", true}, Case{"abc", "64", false}, Case{"64.6", "65", false},
                         Case{"0", "1", true}}) {
        SCOPED_TRACE(c.Typed);
        Propose(63, 63, 32);
        ScriptedQuestions asked;
        // The message box needs an answer, so a reply is scripted only for the cases that show
        // one.
        if (c.Message)
            asked.AnswerMessageBox(AnswerOK);
        frmAttributes dialog(request, messages, asked, nullptr, false);
        dialog.txtWidth->setText(c.Typed);
        Leave(*dialog.txtWidth);
        EXPECT_EQ(dialog.txtWidth->text(), c.Shown);
        EXPECT_EQ(dialog.txtHeight->text(), c.Shown) << "square";
        EXPECT_EQ(-dialog.scrWidth->value(), std::stoi(c.Shown));
        const auto boxes = asked.AskedOf<MessageBoxRequest>();
        // Each case has its own ScriptedQuestions, so the count covers only this box.
        ASSERT_EQ(boxes.size(), c.Message ? 1u : 0u);
        if (c.Message) {
            EXPECT_EQ(boxes[0].Text, "Please enter an integer between 1 and 256.");
            EXPECT_EQ(boxes[0].Icon, MessageIcon::Exclamation);
        }
    }
}

TEST_F(AttributesFixture, EnterWithABadBoxShowsTheCorrectionFirst)
{
    Propose(39, 39, 32);
    Run([](frmAttributes& dialog) {
        dialog.txtWidth->setFocus();
        dialog.txtWidth->setText("abc");
        // Return in a box with bad text runs the box check first, puts 64 in the box and leaves
        // the dialog open; a second Return accepts.
        PressKey(*dialog.txtWidth, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "still open";
        EXPECT_EQ(dialog.txtWidth->text(), "64");
        PressKey(*dialog.txtWidth, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(request.AttributesCancel);
    // The accepted 64 pixels are written as last index 63.
    EXPECT_EQ(request.NewMaxX, 63);
    EXPECT_EQ(request.NewMaxY, 63);
}

TEST_F(AttributesFixture, TheCompressionQuestionCanKeepTheDialogOpen)
{
    Propose(47, 47, 32, 1);
    // Two replies are queued: No keeps the dialog open after the first OK, and Yes lets the second
    // OK close it.
    questions.PressInMessageWindow(AnswerNo).PressInMessageWindow(AnswerYes);
    Run([](frmAttributes& dialog) {
        dialog.cmdOK->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.cmdOK->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(request.NewCompressed, 1);
    EXPECT_FALSE(request.AttributesCancel);
}

TEST_F(AttributesFixture, ATwentyFourPixelProposalOpensAsCustom)
{
    Propose(23, 23, 32);
    Run([](frmAttributes& dialog) {
        EXPECT_TRUE(dialog.optSzCustom->isChecked());
        // A 24-pixel proposal opens as custom showing 24, and OK keeps last index 23.
        EXPECT_EQ(dialog.txtWidth->text(), "24");
        dialog.cmdOK->click();
    });
    EXPECT_EQ(request.NewMaxX, 23);
    EXPECT_EQ(request.NewMaxY, 23);
}

} // namespace
} // namespace glimworth
