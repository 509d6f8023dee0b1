/*
 * Exercises the colour picker dialog: its start values, how typed and pointer-picked values reach
 * the five value boxes and the swatches, how each way of closing answers through the colour
 * variable, and its layout at the design font and a larger one. The fixture opens a non-modal
 * dialog bound to `dialogColor`, activates it so that focus changes fire, and finds each child by
 * object name. ScriptedQuestions answers the message boxes the dialog raises and records them.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/ui/image_box.h"
#include "support/scripted_questions.h"
#include "support/ui/modal.h"
#include "support/ui/text_shown.h"

using namespace glimworth;

namespace {
struct ColorsDialogFixture : ::testing::Test {
    ScriptedQuestions questions;
    // The dialog writes its answer into this variable. InverseColor is what it writes when no
    // colour was chosen.
    int32_t dialogColor = RGB(10, 128, 255);
    std::unique_ptr<frmColors> dialog;

    void Open(int32_t start)
    {
        dialogColor = start;
        dialog = std::make_unique<frmColors>(dialogColor, questions, false, nullptr);
        dialog->show();
        // The tests apply values by moving the focus between boxes, so the window has to be active
        // first.
        Activate(*dialog);
        ASSERT_TRUE(dialog->isActiveWindow()) << "the boxes take the focus";
    }
    QLineEdit* Box(const char* name) const { return dialog->findChild<QLineEdit*>(name); }
    QString Text(const char* name) const { return Box(name)->text(); }
    QColor Swatch(const char* name) const
    {
        return dialog->findChild<QLabel*>(name)->palette().color(QPalette::Window);
    }
    QTabBar* Tabs() const { return dialog->findChild<QTabBar*>("Tabs"); }
    // Types into a box, which then has the focus.
    void Type(const char* name, const QString& text)
    {
        // The box is focused first, so that moving the focus away later applies the text.
        Box(name)->setFocus(Qt::MouseFocusReason);
        Box(name)->setText(text);
    }
    // Moves the focus on, as the Tab key does.
    void Leave(const char* next = "txtBlue") { Box(next)->setFocus(Qt::TabFocusReason); }
    // Sends a left press and release at one point of the colour box, with both local and global
    // positions. Some picks only repaint the field on the release.
    void Press(int x, int y)
    {
        auto* box = dialog->findChild<ImageBox*>("picColorBox");
        const QPointF at(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }
    std::vector<QString> Boxes() const
    {
        // Order: red, green, blue, hexadecimal, decimal.
        return {Text("txtRed"), Text("txtGreen"), Text("txtBlue"), Text("txtHex"), Text("txtLong")};
    }
    QRect Place(const char* name) const { return dialog->findChild<QWidget*>(name)->geometry(); }
};
} // namespace

TEST_F(ColorsDialogFixture, OpensWithItsCaptionsAndTheStartColour)
{
    Open(RGB(10, 128, 255));
    EXPECT_EQ(dialog->windowTitle(), "Pick Color");
    EXPECT_EQ(Tabs()->tabText(0), "Hue");
    EXPECT_EQ(Tabs()->tabText(2), "Lum");
    EXPECT_EQ(dialog->findChild<QLabel*>("lblLong")->text(), "Long Value:");
    EXPECT_EQ(dialog->findChild<QPushButton*>("cmdOK")->text(), "&OK");
    // The decimal value packs red lowest: 10 + 256·128 + 65536·255 = 16744458.
    EXPECT_EQ(Boxes(), (std::vector<QString>{"10", "128", "255", "#0A80FF", QString::number(10 + 256 * 128 + 65536 * 255)}));
    EXPECT_EQ(Swatch("lblOld"), QColor(10, 128, 255));
    EXPECT_EQ(Swatch("lblSelColor"), QColor(10, 128, 255));
    EXPECT_EQ(dialog->findChild<ImageBox*>("picColorBox")->Image().size(), QSize(300, 272));
}

TEST_F(ColorsDialogFixture, SpecialStartColoursOpenAsBlackAndOkAnswersBlack)
{
    for (const int32_t special : {TransparentColor, InverseColor}) {
        Open(special);
        // Transparent and inverse are not real colours, so the dialog shows black, and OK answers
        // 0.
        EXPECT_EQ(Boxes(), (std::vector<QString>{"0", "0", "0", "#000000", "0"}));
        EXPECT_EQ(Swatch("lblOld"), QColor(0, 0, 0));
        EXPECT_EQ(Swatch("lblSelColor"), QColor(0, 0, 0));
        dialog->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(dialogColor, 0);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(ColorsDialogFixture, CloseBoxAndEscapeAnswerThatNoColourWasChosen)
{
    Open(TransparentColor);
    dialog->close();
    // The close box answers InverseColor even when the start colour was TransparentColor.
    EXPECT_EQ(dialogColor, InverseColor) << "the close box counts as Cancel";

    Open(RGB(1, 2, 3));
    Type("txtRed", "200");
    // Escape from inside a box discards the typed 200 and answers InverseColor.
    PressKey(*Box("txtRed"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialogColor, InverseColor);
}

TEST_F(ColorsDialogFixture, EnterAfterTypingAnswersTheTypedColour)
{
    Open(RGB(1, 2, 3));
    // Being on another tab does not stop Return from applying the typed value before closing.
    Tabs()->setCurrentIndex(1);
    Type("txtRed", "200");
    PressKey(*Box("txtRed"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialogColor, RGB(200, 2, 3));

    Open(RGB(1, 2, 3));
    // A three-digit hexadecimal text is not treated as shorthand here: "#f80" answers RGB(248, 0,
    // 0).
    Type("txtHex", "#f80");
    PressKey(*Box("txtHex"), Qt::Key_Enter);
    EXPECT_EQ(dialogColor, RGB(248, 0, 0));
}

TEST_F(ColorsDialogFixture, DecimalBoxWithoutANumberKeepsTheColourAndTheDialog)
{
    Open(RGB(1, 2, 3));
    // Two OK answers are queued, one for each message box this test triggers.
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    Type("txtLong", "abc");
    Leave();
    // Text that is not a number raises one exclamation box, and all five boxes are reset to the
    // current colour.
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(Boxes(), (std::vector<QString>{"1", "2", "3", "#010203", QString::number(RGB(1, 2, 3))}));

    Type("txtLong", "99999999999");
    // A number beyond the 32-bit range is refused as well, and Return after the refusal does not
    // close the dialog.
    PressKey(*Box("txtLong"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter after a bad number leaves the dialog open";
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 2u);
    EXPECT_EQ(Text("txtLong"), QString::number(RGB(1, 2, 3)));

    Type("txtLong", "-1");
    Leave();
    // -1 is accepted and shown as 16777215, which is white, and dialogColor changes at once
    // without OK.
    EXPECT_EQ(Text("txtLong"), "16777215");
    EXPECT_EQ(Text("txtRed"), "255");
    EXPECT_EQ(dialogColor, RGB(255, 255, 255)) << "applied values reach the answer at once";
}

TEST_F(ColorsDialogFixture, TypedValuesAreClampedAndSwitchToHue)
{
    Open(RGB(1, 2, 3));
    Tabs()->setCurrentIndex(2);
    // Only txtRed gets the focus, yet leaving applies all three channels: 300 clamps to 255, -5 to
    // 0, and 12.5 stays as typed while the colour uses 12.
    Type("txtRed", "300");
    Box("txtGreen")->setText("-5");
    Box("txtBlue")->setText("12.5");
    Leave("txtHex");
    EXPECT_EQ(Boxes(), (std::vector<QString>{"255", "0", "12.5", "#FF000C", QString::number(RGB(255, 0, 12))}));
    EXPECT_EQ(Swatch("lblSelColor"), QColor(255, 0, 12));
    // Applying typed values switches both the tab and the picker mode to Hue, here from Lum.
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(dialog->Picker().Mode(), PickerMode::Hue);

    // With a fourth byte of 7F the colour is kept. With 80 the box shows black.
    Type("txtHex", "#FF80007F");
    Leave();
    EXPECT_EQ(Text("txtHex"), "#FF8000");
    Type("txtHex", "#FF800080");
    Leave();
    EXPECT_EQ(Text("txtHex"), "#000000");

    Tabs()->setCurrentIndex(1);
    // Only focusing and then leaving the untouched decimal box still applies it and switches back
    // to Hue.
    Box("txtLong")->setFocus(Qt::TabFocusReason);
    Leave();
    EXPECT_EQ(Tabs()->currentIndex(), 0) << "leaving a box re-applies it even untouched";
}

TEST_F(ColorsDialogFixture, PointerPicksShowInTheBoxes)
{
    Open(RGB(10, 128, 255));
    // In the 300×272 box, (10, 265) picks black, and (265, 10) leaves the selected swatch as it
    // was.
    Press(10, 265);
    EXPECT_EQ(Boxes(), (std::vector<QString>{"0", "0", "0", "#000000", "0"}));
    Press(265, 10);
    EXPECT_EQ(Swatch("lblSelColor"), QColor(10, 128, 255));
    Press(280, 180); // green on the hue slider; the release repaints the field
    EXPECT_EQ(Text("txtHex"), "#00FF00");
    dialog->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(dialogColor, RGB(0, 255, 0));
}

TEST_F(ColorsDialogFixture, PickRunsModallyAndAnswersThroughDialogColor)
{
    int32_t color = RGB(5, 6, 7);
    // Pick runs the dialog modally, so the Cancel click has to be scripted before the call.
    WhenModal<frmColors>([](frmColors& window) { window.findChild<QPushButton*>("cmdCancel")->click(); });
    frmColors::Pick(color, questions, false, nullptr);
    EXPECT_EQ(color, InverseColor);
}

TEST_F(ColorsDialogFixture, ValueBoxesAndCaptionsShowTheirLongestTextsWholeAtTheDesignAndALargerFont)
{
    // A channel keeps a typed fraction; the hexadecimal box takes a fourth
    // byte; the decimal box any signed 32-bit number.
    const std::pair<const char*, QString> longest[] = {
        {"txtRed", "12.5"},         {"txtRed", "254.5"},       {"txtGreen", "199.9"},  {"txtBlue", "100.5"},
        {"txtHex", "#FF80007F"},    {"txtHex", "#DDDDDDDD"},   {"txtLong", "16777215"}, {"txtLong", "-2147483648"}};
    // Each pass opens a fresh dialog. 0.0 leaves the default font, and 14.0 sets a larger point
    // size.
    for (const double points : {0.0, 14.0}) {
        Open(RGB(1, 2, 3));
        if (points > 0) {
            QFont larger = dialog->font();
            larger.setPointSizeF(points);
            dialog->setFont(larger);
        }
        for (const auto& [name, text] : longest)
            EXPECT_TRUE(ShowsWhole(*Box(name), text)) << name << " " << text.toStdString() << " at " << points;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            EXPECT_TRUE(ShowsWhole(*label)) << label->objectName().toStdString() << " at " << points;

        // Captions stand before their boxes; every box ends at the column's
        // right edge, inside the tab page; the buttons keep their margin.
        for (const auto& [label, box] : {std::pair{"lblR", "txtRed"}, {"lblG", "txtGreen"}, {"lblB", "txtBlue"}})
            EXPECT_LT(Place(label).right(), Place(box).left()) << label;
        for (const char* box : {"txtGreen", "txtBlue", "txtLong", "txtHex"})
            EXPECT_EQ(Place(box).right(), Place("txtRed").right()) << box;
        // Frame2 ends exactly one pixel past txtRed's right edge, so the column leaves no spare
        // room.
        EXPECT_EQ(Place("Frame2").width(), Place("txtRed").right() + 1);
        EXPECT_LT(Place("Frame2").right(), Place("Tabs").right());
        // Cancel keeps an 8-pixel margin to the dialog's right edge at both fonts.
        EXPECT_EQ(dialog->width() - Place("cmdCancel").right() - 1, 8);
        EXPECT_LT(Place("cmdOK").right(), Place("cmdCancel").left());
    }
}

TEST_F(ColorsDialogFixture, AtTheDesignFontTheColumnStandsWhereDesignedAndOnlyWidens)
{
    Open(RGB(1, 2, 3));
    // At the design font, every widget sits at its design coordinates, and txtRed may only widen
    // beyond x 80.
    EXPECT_EQ(Place("picColorBox"), QRect(16, 32, 300, 272));
    EXPECT_EQ(Place("Frame2").topLeft(), QPoint(304, 32));
    EXPECT_EQ(Place("txtRed").topLeft(), QPoint(56, 112));
    EXPECT_EQ(Place("txtGreen").topLeft(), QPoint(56, 136));
    EXPECT_EQ(Place("txtLong").topLeft(), QPoint(16, 208));
    EXPECT_EQ(Place("txtHex").topLeft(), QPoint(16, 248));
    EXPECT_EQ(Place("lblLong").topLeft(), QPoint(16, 192));
    EXPECT_GE(Place("txtRed").right(), 80);
    EXPECT_EQ(dialog->height(), 358);
    const QRect column = Place("Frame2");
    // The margin right of the column stays fixed, so the dialog grows whenever the column does.
    EXPECT_EQ(dialog->width() - (column.x() + column.width()), 401 - 385) << "the dialog widens with its column";
}
