/*
 * Runs keyboard commands for the main window ahead of its controls. ConnectKeys creates a
 * KeyPreview that filters every key press in the application. A press on a widget of this window
 * that does not edit text is turned by KeyDownCommands into a list of commands, and each one is
 * passed in order to RunKeyCommand. RunKeyCommand either calls a zoom or selection method directly
 * or triggers a menu action.
 */
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "glimworth/document/commit_selection.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

namespace {
// An editable combo box counts as a text box, while a plain drop-down does not, so its keys can
// still run commands.
bool EditsText(QObject* object)
{
    if (const auto* box = qobject_cast<QComboBox*>(object))
        return box->isEditable();
    return qobject_cast<QLineEdit*>(object) || qobject_cast<QTextEdit*>(object) ||
           qobject_cast<QPlainTextEdit*>(object) || qobject_cast<QAbstractSpinBox*>(object);
}

// Sees every key pressed in the window before the control that has the
// focus, except a text box, which keeps the keys it edits with: a key it
// leaves alone comes on to its parent and is seen there.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(frmMain& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_ || EditsText(watched))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::vector<KeyCommand> commands = KeyDownCommands(key->key(), key->modifiers());
        for (KeyCommand command : commands)
            window_.RunKeyCommand(command);
        // Returning true stops the press here, while a key with no command goes on to the focused
        // control unchanged.
        return !commands.empty();
    }

private:
    frmMain& window_;
};
} // namespace

void frmMain::ConnectKeys() { new KeyPreview(*this); }

void frmMain::RunKeyCommand(KeyCommand command)
{
    switch (command) {
    case KeyCommand::FitInWindow: CheckAuto(); break;
    case KeyCommand::ZoomIn: mnuZoomInClick(); break;
    case KeyCommand::ZoomOut: mnuZoomOutClick(); break;
    case KeyCommand::ActualSize: mnuNormalZoomClick(); break;
    case KeyCommand::CommitSelection: SetSelection(state_, *this); break;
    // Nudges and preferences go through their menu actions, so whatever is connected to triggered
    // runs, just as for a menu click.
    case KeyCommand::NudgeLeft: Action(MenuCommand::mnuNudgeLeft)->trigger(); break;
    case KeyCommand::NudgeUp: Action(MenuCommand::mnuNudgeUp)->trigger(); break;
    case KeyCommand::NudgeRight: Action(MenuCommand::mnuNudgeRight)->trigger(); break;
    case KeyCommand::NudgeDown: Action(MenuCommand::mnuNudgeDown)->trigger(); break;
    case KeyCommand::Preferences: Action(MenuCommand::mnuOptions)->trigger(); break;
    }
}

} // namespace glimworth
