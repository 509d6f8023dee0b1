#pragma once
#include <QDialog>

#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glimworth {

class BoxCheck;

// "Resize Selection": the new width and height of the floating selection,
// in percent of its size or in pixels. It opens at 100 % both ways. OK puts
// the new last column and row into the format request's NewMaxX and NewMaxY
// and moves the selection to the image's top-left corner; any other way of
// closing leaves NewMaxX at -1. A box that does not hold a whole number
// from 1 to 500 is refused when the focus leaves it, or at OK, with a
// message, and reset to the selection's last column or row.
class frmResize : public QDialog {
    Q_OBJECT

public:
    frmResize(QWidget* owner, EditorState& state, Questions& questions);

    QGroupBox* fraResize;
    QWidget* picResize;
    QLabel* imgH;
    QLabel* Image1;
    QLabel* lblH;
    QLineEdit* txtWidth;
    QLabel* lblHUnit;
    QLabel* lblV;
    QLineEdit* txtHeight;
    QLabel* lblVUnit;
    QRadioButton* optPercent;
    QRadioButton* optPixels;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void BuildControls();
    void optPercentClick();
    void optPixelsClick();
    bool CheckBox(QLineEdit* box, int lastIndex);
    void cmdOKClick();
    void SetUnits(const std::string& unit);

    EditorState& state_;
    Questions& questions_;
    BoxCheck* widthCheck_;
    BoxCheck* heightCheck_;
};

// Routes the dialog's captions through the text lookup, each with its
// present caption as the default.
void SetResizeCaptions(frmResize& dialog);

} // namespace glimworth
