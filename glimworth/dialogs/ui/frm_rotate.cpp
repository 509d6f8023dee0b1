#include "glimworth/dialogs/ui/frm_rotate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "glimworth/dialogs/selection_size_rules.h"
#include "glimworth/dialogs/ui/box_check.h"
#include "glimworth/dialogs/ui/decoration_pictures.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"

namespace glimworth {

frmRotate::frmRotate(QWidget* owner, EditorState& state, Questions& questions)
    : QDialog(owner), state_(state), questions_(questions)
{
    SetFixedDialogFrame(*this, "frmRotate", "Rotate Selection", 4575, 1170);
    SetDesignFont(*this);

    fraRotate = Placed(new QGroupBox("Rotate", this), "fraRotate", 120, 60, 3015, 990);
    Image1 = Placed(new QLabel(fraRotate), "Image1", 120, 330, 480, 480);
    Image1->setPixmap(TurningArrowPicture());
    lblRotate = Placed(new QLabel("Rotate:", fraRotate), "lblRotate", 720, 450, 615, 255);
    txtRotate = Placed(new QLineEdit("0", fraRotate), "txtRotate", 1380, 405, 615, 315);
    lblDegrees = Placed(new QLabel(QString::fromUtf8("\u00BA degrees"), fraRotate), "lblDegrees", 2055, 450, 900, 255);

    cmdOK = Placed(new QPushButton("&OK", this), "cmdOK", 3300, 180, 1095, 345);
    cmdCancel = Placed(new QPushButton("&Cancel", this), "cmdCancel", 3300, 600, 1095, 345);
    cmdOK->setDefault(true);

    angleCheck_ = new BoxCheck(txtRotate, [this] { return CheckAngle(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmRotate::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    SetFormFont(*this, state_.UseNewFont);
    // Every way of closing but OK with an angle means nothing to do.
    state_.Dialogs.RotateAngle = DialogResults::NoRotation;
}

bool frmRotate::CheckAngle()
{
    if (IsRotateAngle(txtRotate->text().toStdString()))
        return true;
    questions_.MessageBox({GetLangString("Messages", "Integer359", "Please enter an integer between 0 and 359."),
                           MessageButtons::OK, MessageIcon::Exclamation});
    txtRotate->setText("0");
    return false;
}

void frmRotate::cmdOKClick()
{
    if (!angleCheck_->CheckIfFocused())
        return;
    state_.Dialogs.RotateAngle = RotateAngleFor(txtRotate->text().toStdString());
    accept();
}

} // namespace glimworth
