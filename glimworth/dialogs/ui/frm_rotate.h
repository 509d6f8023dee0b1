#pragma once
#include <QDialog>

#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glimworth {

class BoxCheck;

// "Rotate Selection": the angle by which the floating selection turns,
// 0 to 359 degrees (a fraction that rounds into the range is taken as
// typed). OK puts the angle into the dialog results' RotateAngle; an angle
// of 0, Cancel and the close box leave NoRotation there. A box that holds no
// such angle is refused when the focus leaves it, or at OK, with a message,
// and set to "0".
class frmRotate : public QDialog {
    Q_OBJECT

public:
    frmRotate(QWidget* owner, EditorState& state, Questions& questions);

    QGroupBox* fraRotate;
    QLabel* Image1;
    QLabel* lblRotate;
    QLineEdit* txtRotate;
    QLabel* lblDegrees;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    bool CheckAngle();
    void cmdOKClick();

    EditorState& state_;
    Questions& questions_;
    BoxCheck* angleCheck_;
};

} // namespace glimworth
