/*
 * Builds the Rotate Selection dialog: an arrow picture, a caption, one angle box and a degrees
 * label in a row above OK and Cancel. A BoxCheck on the box calls CheckAngle, and OK runs that
 * check before RotateAngleFor turns the text into the value stored in state_.Dialogs.RotateAngle.
 */
#include "glimworth/dialogs/ui/frm_rotate.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "glimworth/dialogs/selection_size_rules.h"
#include "glimworth/dialogs/ui/box_check.h"
#include "glimworth/dialogs/ui/decoration_pictures.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {

frmRotate::frmRotate(QWidget* owner, EditorState& state, Questions& questions)
    : QDialog(owner), state_(state), questions_(questions)
{
    SetUpDialogFrame(*this, "frmRotate", "Rotate Selection");

    fraRotate = Named(new QGroupBox("Rotate", this), "fraRotate");
    Image1 = Named(new QLabel(fraRotate), "Image1");
    Image1->setPixmap(TurningArrowPicture());
    lblRotate = Named(new QLabel("Rotate:", fraRotate), "lblRotate");
    txtRotate = Named(new QLineEdit("0", fraRotate), "txtRotate");
    txtRotate->setFixedWidth(Twips(615));
    lblDegrees = Named(new QLabel(QString::fromUtf8("\u00BA degrees"), fraRotate), "lblDegrees");
    auto* row = new QHBoxLayout(fraRotate);
    for (QWidget* control : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(lblRotate),
                             static_cast<QWidget*>(txtRotate), static_cast<QWidget*>(lblDegrees)})
        row->addWidget(control);
    // The stretch keeps the four controls packed at the left when the frame is wider than they
    // are.
    row->addStretch(1);

    cmdOK = DialogButton(this, "cmdOK", "&OK");
    cmdCancel = DialogButton(this, "cmdCancel", "&Cancel");
    cmdOK->setDefault(true);
    auto* layout = new QVBoxLayout;
    layout->addWidget(fraRotate);
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);
    SetFormFont(*this, state_.UseNewFont);

    angleCheck_ = new BoxCheck(txtRotate, [this] { return CheckAngle(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmRotate::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every way of closing but OK with an angle means nothing to do.
    state_.Dialogs.RotateAngle = DialogResults::NoRotation;
}

bool frmRotate::CheckAngle()
{
    if (IsRotateAngle(txtRotate->text().toStdString()))
        return true;
    // The message comes from the language lookup, with the English text as default.
    ShowFailure(questions_, GetLangString("Messages", "Integer359", "Please enter an integer between 0 and 359."));
    txtRotate->setText("0");
    return false;
}

void frmRotate::cmdOKClick()
{
    // A refused angle returns without closing, so RotateAngle keeps the NoRotation set in the
    // constructor.
    if (!angleCheck_->CheckIfFocused())
        return;
    // RotateAngleFor gets the text as typed; this is the only place the dialog changes RotateAngle
    // after the constructor.
    state_.Dialogs.RotateAngle = RotateAngleFor(txtRotate->text().toStdString());
    accept();
}

} // namespace glimworth
