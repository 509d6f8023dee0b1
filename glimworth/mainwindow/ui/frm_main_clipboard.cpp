// Cut, Copy and Paste, and the edit timer that offers them.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/selection/paste.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

void frmMain::mnuCopyClick()
{
    if (state_.Sel.Selected)
        QGuiApplication::clipboard()->setMimeData(SelectionMimeData(state_.Sel.SelPixels).release());
}

void frmMain::mnuCutClick()
{
    if (!state_.Sel.Selected)
        return;
    mnuCopyClick();
    ClearSelection(state_, *this);
}

void frmMain::mnuPasteClick()
{
    if (!questions_)
        return;
    const ClipboardPicture picture(QGuiApplication::clipboard()->mimeData());
    Paste(state_, *questions_, *this, *this, picture);
}

// Paste is offered while the clipboard holds a picture, Cut, Copy and Clear
// Selection while a selection floats (a rubber band is not one yet).
void frmMain::TimerTick()
{
    const bool paste = canvas_->ClipboardHasPicture;
    for (QAction* action :
         {Action(MenuCommand::mnuPaste), Action(MenuCommand::mnuPopupPaste), MainToolbarButton(MainButton::Paste)})
        action->setEnabled(paste);
    const bool floating = state_.Sel.Selected;
    for (QAction* action : {Action(MenuCommand::mnuClearSelection), Action(MenuCommand::mnuCopy),
                            Action(MenuCommand::mnuPopupCopy), MainToolbarButton(MainButton::Copy),
                            Action(MenuCommand::mnuCut), Action(MenuCommand::mnuPopupCut),
                            MainToolbarButton(MainButton::Cut)})
        action->setEnabled(floating);
}

} // namespace glimworth
