#pragma once
#include <QDialog>

#include "glimworth/shell/shell_context.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace glimworth {

// The welcome of a request from another program: for which program the icon
// is made, and whether to start blank or from a picture (the picture-to-icon
// wizard, offered once the window has one).
class frmRequest : public QDialog {
    Q_OBJECT
public:
    frmRequest(QWidget* owner, ShellContext& context, const QPixmap& banner);

    QLabel* lblRequest;
    QWidget* picOptions;
    QRadioButton* optScratch;
    QRadioButton* optImage;
    QPushButton* cmdContinue;

    // Closes, then opens the wizard when the picture was chosen.
    void cmdContinueClick();

private:
    ShellContext& context_;
};

} // namespace glimworth
