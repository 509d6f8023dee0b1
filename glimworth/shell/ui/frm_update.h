#pragma once
#include <QDialog>

#include "glimworth/shell/shell_context.h"

class QLabel;
class QPushButton;

namespace glimworth {

// The update reminder: how many days have passed since the last update
// check, and Yes to open the update page.
class frmUpdate : public QDialog {
    Q_OBJECT
public:
    frmUpdate(QWidget* owner, ShellContext& context, const QPixmap& banner);

    QLabel* lblUpdate;
    QWidget* picMessage;
    QLabel* lblMessage;
    QPushButton* cmdYes;
    QPushButton* cmdNo;

private:
    ShellContext& context_;
};

} // namespace glimworth
