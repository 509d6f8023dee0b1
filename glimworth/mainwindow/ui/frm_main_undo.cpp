// Undo and Repeat on the main window.
#include <QAction>

#include "glimworth/canvas/undo_repeat.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

void frmMain::mnuUndoClick() { Undo(state_, *this); }

void frmMain::mnuRepeatClick() { Repeat(state_, *this); }

// Undo and Repeat, in the menu and on the toolbar, follow their stacks.
void frmMain::UndoRepeatChanged()
{
    const bool undo = !state_.Undo.Undo.Empty();
    const bool repeat = !state_.Undo.Repeat.Empty();
    Action(MenuCommand::mnuUndo)->setEnabled(undo);
    MainToolbarButton(MainButton::Undo)->setEnabled(undo);
    Action(MenuCommand::mnuRepeat)->setEnabled(repeat);
    MainToolbarButton(MainButton::Repeat)->setEnabled(repeat);
}

} // namespace glimworth
