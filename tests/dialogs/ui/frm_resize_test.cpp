/*
 * Checks the resize-selection dialog. It takes a width and height in percent or pixels, refuses
 * values outside 1 to 500 with a message, and on OK writes new last indexes to state.Format and
 * moves the selection to (0, 0). SelectionDialogFixture supplies `state`, the scripted `questions`
 * and Run, which opens the dialog modally with scripted actions. A NewMaxX of −1 means no resize
 * was asked for.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "dialogs/ui/selection_dialog_fixture.h"
#include "glimworth/dialogs/ui/frm_resize.h"

using namespace glimworth;

namespace {

// The form in which `questions` records the range message in its transcript.
const std::string Integer500 = "message box: Please enter an integer between 1 and 500";

class ResizeDialog : public test::SelectionDialogFixture<frmResize> {
protected:
    void SetUp() override
    {
        // Last indexes of 31 make the selection 32×32, placed at (7, 9).
        state.Sel.ResizeBuffer(31, 31);
        state.Sel.SelLeft = 7;
        state.Sel.SelTop = 9;
        state.Sel.Selected = true;
    }
    static void Type(QLineEdit* box, const char* text)
    {
        // The box is focused first, so that a later focus move or Return checks it.
        box->setFocus();
        box->setText(text);
    }
};

} // namespace

TEST_F(ResizeDialog, OpensAtOneHundredPercentWithItsCaptions)
{
    frmResize dialog(nullptr, state, questions);
    EXPECT_EQ(dialog.windowTitle(), "Resize Selection");
    EXPECT_EQ(dialog.fraResize->title(), "Resize");
    EXPECT_EQ(dialog.lblH->text(), "Horizontal:");
    EXPECT_EQ(dialog.lblV->text(), "Vertical:");
    EXPECT_EQ(dialog.optPixels->text(), "Pixels");
    EXPECT_EQ(dialog.cmdCancel->text(), "Cancel");
    EXPECT_TRUE(dialog.optPercent->isChecked());
    EXPECT_EQ(dialog.txtWidth->text(), "100");
    EXPECT_EQ(dialog.txtHeight->text(), "100");
    EXPECT_EQ(dialog.lblHUnit->text(), "%");
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    // Constructing alone leaves NewMaxX at −1.
    EXPECT_EQ(state.Format.NewMaxX, -1);
}

TEST_F(ResizeDialog, OKGivesTheNewLastIndexesAndMovesTheSelectionToTheCorner)
{
    Run([](frmResize& dialog) { dialog.cmdOK->click(); });
    // 100% of 32 pixels gives last index 31, and OK moves the selection to the corner.
    EXPECT_EQ(state.Format.NewMaxX, 31);
    EXPECT_EQ(state.Format.NewMaxY, 31);
    EXPECT_EQ(state.Sel.SelLeft, 0);
    EXPECT_EQ(state.Sel.SelTop, 0);

    Run([](frmResize& dialog) {
        Type(dialog.txtWidth, "50");
        Type(dialog.txtHeight, "1");
        PressKey(*dialog.txtHeight, Qt::Key_Return);
    });
    // 50% of 32 is 16 pixels, last index 15. 1% of 32 is under one pixel and is raised to two
    // cells, last index 1.
    EXPECT_EQ(state.Format.NewMaxX, 15);
    EXPECT_EQ(state.Format.NewMaxY, 1) << "at least two cells";
}

TEST_F(ResizeDialog, UnitsSwitchBetweenPercentAndPixels)
{
    Run([](frmResize& dialog) {
        dialog.optPixels->click();
        // In pixels, 100% of the 32-wide selection shows as 32, and switching back shows 100
        // again.
        EXPECT_EQ(dialog.txtWidth->text(), "32");
        EXPECT_EQ(dialog.lblVUnit->text(), "pixels");
        dialog.optPercent->click();
        EXPECT_EQ(dialog.txtWidth->text(), "100");
        EXPECT_EQ(dialog.lblVUnit->text(), "%");
        dialog.optPixels->click();
        Type(dialog.txtWidth, "500");
        dialog.cmdOK->click();
    });
    // 500 pixels give last index 499, while the untouched height of 100% stays at 31.
    EXPECT_EQ(state.Format.NewMaxX, 499);
    EXPECT_EQ(state.Format.NewMaxY, 31);
}

TEST_F(ResizeDialog, RefusedValuesAreResetAndEnterDoesNotSkipTheCheck)
{
    // Text, a value below 1 and a value above 500 are each refused, and Return keeps the dialog
    // open.
    for (const char* refused : {"letters", "0", "501"}) {
        questions.AnswerMessageBox(AnswerOK);
        bool stayedOpen = false;
        Run([&](frmResize& dialog) {
            Type(dialog.txtWidth, refused);
            PressKey(*dialog.txtWidth, Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            // In percent units a refused box is reset to 31, the selection's last column.
            EXPECT_EQ(dialog.txtWidth->text(), "31") << "the selection's last column";
            dialog.cmdCancel->click();
        });
        EXPECT_TRUE(stayedOpen) << refused;
        EXPECT_EQ(state.Format.NewMaxX, -1);
    }
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{Integer500, Integer500, Integer500}));
}

TEST_F(ResizeDialog, LeavingABoxChecksIt)
{
    questions.AnswerMessageBox(AnswerOK);
    // Last indexes 9 and 19 here, so the refused 1000 in the height box is reset to 19.
    state.Sel.ResizeBuffer(9, 19);
    Run([](frmResize& dialog) {
        Type(dialog.txtHeight, "1000");
        dialog.txtWidth->setFocus();
        EXPECT_EQ(dialog.txtHeight->text(), "19");
        dialog.close();
    });
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{Integer500}));
    EXPECT_EQ(state.Format.NewMaxX, -1) << "the close box cancels";
}
