/*
 * Checks the rotate dialog. It opens at 0, hands the typed angle back in state.Dialogs.RotateAngle
 * on OK, refuses values it does not accept with a message and resets the box to 0, and leaves
 * NoRotation on Cancel or the close box. Enter types into the box and presses Return. If the
 * dialog is still open after a refusal, it checks the reset and presses Return again, which
 * accepts the zero.
 */
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogs/ui/selection_dialog_fixture.h"
#include "glimworth/dialogs/ui/frm_rotate.h"

using namespace glimworth;

namespace {

const std::string Integer359 = "message box: Please enter an integer between 0 and 359.";

class RotateDialog : public test::SelectionDialogFixture<frmRotate> {
protected:
    void Enter(const char* text)
    {
        Run([text](frmRotate& dialog) {
            dialog.txtRotate->setFocus();
            dialog.txtRotate->setText(text);
            PressKey(*dialog.txtRotate, Qt::Key_Return);
            // Still visible after Return means the value was refused.
            if (dialog.isVisible()) {
                EXPECT_EQ(dialog.txtRotate->text(), "0");
                PressKey(*dialog.txtRotate, Qt::Key_Return);
            }
        });
    }
};

} // namespace

TEST_F(RotateDialog, OpensAtZeroWhichMeansNoRotation)
{
    frmRotate dialog(nullptr, state, questions);
    EXPECT_EQ(dialog.windowTitle(), "Rotate Selection");
    EXPECT_EQ(dialog.txtRotate->text(), "0");
    EXPECT_EQ(state.Dialogs.RotateAngle, DialogResults::NoRotation);
    // OK with the box at 0 gives NoRotation rather than an angle of 0.
    Run([](frmRotate& open) { open.cmdOK->click(); });
    EXPECT_EQ(state.Dialogs.RotateAngle, DialogResults::NoRotation);
}

TEST_F(RotateDialog, AcceptedAnglesAreHandedBackAsTyped)
{
    // Fractions are handed back as typed, so 45.5 stays 45.5.
    for (const auto& [text, angle] : {std::pair{"45", 45.0}, {"359", 359.0}, {"45.5", 45.5}}) {
        Enter(text);
        EXPECT_EQ(state.Dialogs.RotateAngle, angle) << text;
    }
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(RotateDialog, RefusedAnglesShowTheMessageAndBecomeZero)
{
    // 359.4 and an empty box are refused, as are 360, -1 and letters.
    for (const char* refused : {"360", "-1", "359.4", "letters", ""}) {
        questions.AnswerMessageBox(AnswerOK);
        Enter(refused);
        EXPECT_EQ(state.Dialogs.RotateAngle, DialogResults::NoRotation) << refused;
    }
    // One message for each refused value.
    EXPECT_EQ(questions.Transcript().size(), 5u);
    EXPECT_EQ(questions.Transcript().front(), Integer359);
}

TEST_F(RotateDialog, CancelAndTheCloseBoxLeaveNoRotation)
{
    Run([](frmRotate& dialog) {
        dialog.txtRotate->setText("90");
        dialog.cmdCancel->click();
    });
    EXPECT_EQ(state.Dialogs.RotateAngle, DialogResults::NoRotation);
    Run([](frmRotate& dialog) {
        dialog.txtRotate->setText("90");
        dialog.close();
    });
    EXPECT_EQ(state.Dialogs.RotateAngle, DialogResults::NoRotation);
}
