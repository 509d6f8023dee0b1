#pragma once
#include <QDialog>

#include "glimworth/shell/file_types_choice.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace glimworth {

// The first run's dialog: three pages (register the file types, the web
// site, the tutorial) stepped through by Next; the last Next carries out the
// choices. Closing it any other way does nothing.
class frmSortlink : public QDialog {
    Q_OBJECT
public:
    frmSortlink(ShellContext& context, const QPixmap& banner);

    QWidget* picRegister;
    QWidget* picOnline;
    QWidget* picHelp;
    QCheckBox* chkICO;
    QCheckBox* chkANI;
    QCheckBox* chkCUR;
    QCheckBox* chkCheck;
    QCheckBox* chkOnline;
    QCheckBox* chkHelp;
    QPushButton* cmdNext;

    void cmdNextClick();

private:
    QWidget* AddPage(const char* name, const char* title);
    QCheckBox* AddCheck(QWidget* page, const char* name, const char* caption, int left, int top, bool ticked);

    ShellContext& context_;
};

} // namespace glimworth
