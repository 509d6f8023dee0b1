/*
 * Opens the Tools menu's wizards and the convert and template dialogs as modal windows. Each
 * launch builds a fresh WizardContext from the shared state, this window and the question asker,
 * with help requests routed back to this window. The create-folder-icon and change-folder-icon
 * commands use the same wizard class and differ only in its mode.
 */
#include <QAction>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/data_folders.h"
#include "glimworth/wizards/ui/frm_convert.h"
#include "glimworth/wizards/ui/frm_edit_template.h"
#include "glimworth/wizards/ui/frm_favicon.h"
#include "glimworth/wizards/ui/frm_folder.h"
#include "platform/desktop_folder_icon.h"

namespace glimworth {

WizardContext frmMain::MakeWizardContext()
{
    WizardContext context{state_, *this, *questions_};
    context.ShowHelp = [this](const std::string& topic) { ShowHelp(topic); };
    return context;
}

void frmMain::ConnectWizardLaunchers()
{
    const bool enable = true;
    ConnectHandlers({{MenuCommand::mnuCreateFolderIcon, &frmMain::mnuCreateFolderIconClick},
                     {MenuCommand::mnuFolder, &frmMain::mnuFolderClick},
                     {MenuCommand::mnuFavicon, &frmMain::mnuFaviconClick}},
                    enable);
}

void frmMain::mnuCreateFolderIconClick()
{
    // The folder-icon object is made on the stack for each run and lasts until exec returns, which
    // is when the modal wizard has closed.
    platform::GioFolderIcon desktop;
    frmFolder wizard(MakeWizardContext(), desktop, frmFolder::Mode::Wizard, this);
    wizard.exec();
}

void frmMain::mnuFolderClick()
{
    platform::GioFolderIcon desktop;
    frmFolder wizard(MakeWizardContext(), desktop, frmFolder::Mode::ChangeIcon, this);
    wizard.exec();
}

void frmMain::mnuFaviconClick()
{
    // The favicon wizard also gets the desktop folder and the window's banner picture.
    frmFavicon wizard(MakeWizardContext(), GetSpecialFolder(SpecialFolder::Desktop), Banner(), this);
    wizard.exec();
}

bool frmMain::ShowConvertWizard() { return RunConvertWizard(MakeWizardContext(), this); }

bool frmMain::ShowTemplateEditor() { return EditTemplate(MakeWizardContext(), this); }

} // namespace glimworth
