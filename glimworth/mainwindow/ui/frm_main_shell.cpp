#include <QAction>
#include <QLabel>

#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

void frmMain::SetShellWindows(ShellWindows& windows)
{
    const bool connected = shellWindows_ != &noShellWindows_;
    shellWindows_ = &windows;
    if (connected)
        return;
    const bool enable = true;
    ConnectHandlers({{MenuCommand::mnuPrint, &frmMain::mnuPrintClick},
                     {MenuCommand::mnuUpdate, &frmMain::mnuUpdateClick},
                     {MenuCommand::mnuAbout, &frmMain::mnuAboutClick}},
                    enable);
    // The preferences have steps of their own around the dialog.
    Action(MenuCommand::mnuOptions)->setEnabled(true);
}

bool frmMain::ShowStartDialog() { return shellWindows_->ShowStartDialog(); }

// Printing needs no installed printer: the PDF printer is always there.
void frmMain::mnuPrintClick() { shellWindows_->ShowPrint(); }

void frmMain::mnuUpdateClick() { shellWindows_->ShowUpdateReminder(); }

void frmMain::mnuAboutClick()
{
    state_.Dialogs.AboutMode = true;
    shellWindows_->ShowAbout();
}

QPixmap frmMain::Banner() const { return imgBanner_ ? imgBanner_->pixmap() : QPixmap(); }

} // namespace glimworth
