/*
 * Runs the export and import commands and drives the progress window that long work shows. Each
 * command runs only when CommandsReady() allows it. Import hands the command a WorkingBar over the
 * progress window. ShowWorking, SetProgressMax and UpdateProgress all act on one frmWorking, which
 * Working() creates on first use and keeps in working_.
 */
#include <QMenuBar>

#include "glimworth/canvas/selection/import_command.h"
#include "glimworth/document/commands/export_commands.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/working_bar.h"
#include "glimworth/services/ui/frm_working.h"
#include "glimworth/services/ui/work_gate.h"

namespace glimworth {

void frmMain::mnuExportCurrentClick()
{
    if (CommandsReady())
        ExportCurrentIcon(state_, *this, *questions_);
}

void frmMain::mnuExportClick()
{
    if (CommandsReady())
        ExportAllIcons(state_, *this, *questions_);
}

void frmMain::mnuImportImageClick()
{
    if (!CommandsReady())
        return;
    WorkingBar bar(Working());
    ImportImageCommand(state_, *this, *this, *questions_, &bar);
}

// While the progress window shows, the window's commands wait: its menus and
// controls are disabled.
void frmMain::ShowWorking(bool show)
{
    work_->SetProgressShown(show);
    Working().setVisible(show);
    menuBar()->setEnabled(!show);
    client_->setEnabled(!show);
    if (show)
        PumpEvents();
}

void frmMain::SetProgressMax(double max)
{
    Working().SetProgressMax(max);
}

void frmMain::UpdateProgress(double value, bool add)
{
    Working().UpdateProgress(value, add);
}

frmWorking& frmMain::Working()
{
    if (!working_)
        working_ = new frmWorking(this, state_.UseNewFont);
    return *working_;
}

} // namespace glimworth
