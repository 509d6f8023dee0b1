#include <QAction>
#include <QLabel>
#include <QShortcut>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/language.h"
#include "glimworth/shell/template_choice.h"

namespace glimworth {

void frmMain::SetShellWindows(ShellWindows& windows)
{
    const bool connected = shellWindows_ != &noShellWindows_;
    shellWindows_ = &windows;
    if (connected)
        return;
    const std::pair<const char*, void (frmMain::*)()> commands[] = {
        {"mnuPrint", &frmMain::mnuPrintClick},
        {"mnuOptions", &frmMain::mnuOptionsClick},
        {"mnuUpdate", &frmMain::mnuUpdateClick},
        {"mnuAbout", &frmMain::mnuAboutClick},
    };
    for (const auto& [name, command] : commands) {
        connect(Action(name), &QAction::triggered, this, command);
        Action(name)->setEnabled(true);
    }
    // Alt+O opens the preferences, as the menu does.
    auto* preferences = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
    connect(preferences, &QShortcut::activated, Action("mnuOptions"), &QAction::trigger);
}

bool frmMain::ShowStartDialog() { return shellWindows_->ShowStartDialog(); }

// Printing needs no installed printer: the PDF printer is always there.
void frmMain::mnuPrintClick() { shellWindows_->ShowPrint(); }

// The preferences may remove or rename templates: the template chosen before
// is chosen again by its name, or the default template with a notice when it
// is gone.
void frmMain::mnuOptionsClick()
{
    const std::string name = TemplateBoxName(state_.Templates, CurrentTemplate());
    shellWindows_->ShowPreferences();
    const TemplateChoice choice = ChooseTemplateAgain(state_.Templates, name);
    SelectTemplate(choice.BoxIndex);
    if (choice.CurrentRemoved && questions_) {
        MessageBoxRequest notice;
        notice.Text = GetLangString("Messages", "TemplateDeleted",
                                    "Your current template has been deleted.  The default template has been selected.");
        notice.Icon = MessageIcon::Exclamation;
        questions_->MessageBox(notice);
    }
}

void frmMain::mnuUpdateClick() { shellWindows_->ShowUpdateReminder(); }

void frmMain::mnuAboutClick()
{
    state_.Dialogs.AboutMode = true;
    shellWindows_->ShowAbout();
}

QPixmap frmMain::Banner() const { return imgBanner_ ? imgBanner_->pixmap() : QPixmap(); }

} // namespace glimworth
