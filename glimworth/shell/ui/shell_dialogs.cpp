/*
 * Puts the shell's windows behind the ShellWindows calls. Each Show method builds its dialog on
 * the stack, runs it modally with exec and lets it go when the call returns. The banner is asked
 * for anew for each dialog, so it matches the main window at that moment. The splash is the
 * exception: it is kept in a QPointer and shown without waiting.
 */
#include "glimworth/shell/ui/shell_dialogs.h"

#include <QApplication>

#include "glimworth/shell/file_type_registration.h"
#include "glimworth/shell/ui/frm_about.h"
#include "glimworth/shell/ui/frm_options.h"
#include "glimworth/shell/ui/frm_print.h"
#include "glimworth/shell/ui/frm_request.h"
#include "glimworth/shell/ui/frm_sortlink.h"
#include "glimworth/shell/ui/frm_splash.h"
#include "glimworth/shell/ui/frm_startup.h"
#include "glimworth/shell/ui/frm_update.h"
#include "glimworth/shell/ui/printer_list.h"

namespace glimworth {

ShellDialogs::ShellDialogs(QWidget* owner, std::function<QPixmap()> banner, ShellContext context)
    : owner_(owner), banner_(std::move(banner)), context_(std::move(context))
{
}

// Any splash still open is closed when the shell windows go.
ShellDialogs::~ShellDialogs() { CloseSplash(); }

void ShellDialogs::ShowSplash()
{
    // A second ShowSplash first closes the splash already shown.
    CloseSplash();
    splash_ = new frmSplash(owner_);
    splash_->show();
    // Let the splash paint before start-up goes on.
    QApplication::processEvents();
}

void ShellDialogs::CloseSplash()
{
    // The QPointer reads as null once the splash is destroyed, so closing after that does nothing.
    if (splash_)
        splash_->close();
}

void ShellDialogs::ShowFileTypes()
{
    frmSortlink dialog(context_, banner_());
    dialog.exec();
}

void ShellDialogs::ShowUpdateReminder()
{
    frmUpdate dialog(owner_, context_, banner_());
    dialog.exec();
}

void ShellDialogs::CheckDefaultEditor(const std::string& extension)
{
    glimworth::CheckDefaultEditor(context_.Registration, context_.State, context_.Ask, extension, true);
}

void ShellDialogs::ShowRequest()
{
    frmRequest dialog(owner_, context_, banner_());
    dialog.exec();
}

bool ShellDialogs::ShowStartDialog()
{
    frmStartup dialog(owner_, context_);
    dialog.exec();
    // Always true, whatever the dialog's result.
    return true;
}

void ShellDialogs::ShowPreferences()
{
    frmOptions dialog(owner_, context_);
    dialog.exec();
}

void ShellDialogs::ShowPrint()
{
    frmPrint dialog(owner_, context_, InstalledPrinters(), currentPrinter_);
    dialog.exec();
}

void ShellDialogs::ShowAbout()
{
    frmAbout dialog(owner_, banner_(), context_.State.UseNewFont);
    dialog.exec();
}

} // namespace glimworth
