#pragma once
#include <QDialog>
#include <string>

#include "glimworth/wizards/ui/wizard_context.h"

class QLineEdit;
class QPushButton;

namespace glimworth {

// "Favicon Wizard": saves the open icon as favicon.ico on the desktop and
// offers the HTML line that names it, for the clipboard.
class frmFavicon : public QDialog {
    Q_OBJECT
public:
    // desktopFolder: where favicon.ico goes (the user's desktop).
    frmFavicon(WizardContext context, std::string desktopFolder, const QPixmap& banner, QWidget* parent = nullptr);

    QPushButton* cmdSave;
    QLineEdit* txtCode;
    QPushButton* cmdCopy;
    QPushButton* cmdClose;

private:
    WizardContext context_;
    std::string desktopFolder_;
};

} // namespace glimworth
