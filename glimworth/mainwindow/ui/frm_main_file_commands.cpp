#include <QAction>

#include "glimworth/document/commit_selection.h"
#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/commands/save_document.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

void frmMain::SetQuestions(Questions& questions)
{
    const bool connected = questions_ != nullptr;
    questions_ = &questions;
    SetDocumentCommands({[this](const std::string& path) {
                             std::string fileName = path;
                             OpenDocument(state_, *this, *questions_, fileName);
                         },
                         [this] { return AskSaveChanges(state_, *this, *questions_); }});
    if (connected)
        return;
    const std::pair<const char*, void (frmMain::*)()> commands[] = {
        {"mnuNew", &frmMain::mnuNewClick},       {"mnuOpen", &frmMain::mnuOpenClick},
        {"mnuSave", &frmMain::mnuSaveClick},     {"mnuSaveAs", &frmMain::mnuSaveAsClick},
        {"mnuClose", &frmMain::mnuCloseClick},
    };
    for (const auto& [name, command] : commands)
        connect(Action(name), &QAction::triggered, this, command);
    connect(MainToolbarButton(1), &QAction::triggered, this, &frmMain::mnuNewClick);
    connect(MainToolbarButton(2), &QAction::triggered, this, &frmMain::mnuOpenClick);
    connect(MainToolbarButton(3), &QAction::triggered, this, &frmMain::mnuSaveClick);
    ConnectWizardLaunchers();
}

void frmMain::mnuNewClick()
{
    SetSelection(state_, *this);
    NewDocument(state_, *this, *questions_, false, true);
}

void frmMain::mnuOpenClick()
{
    std::string fileName;
    OpenDocument(state_, *this, *questions_, fileName);
}

void frmMain::mnuSaveClick() { SaveDocument(state_, *this, *questions_, false); }

void frmMain::mnuSaveAsClick() { SaveDocument(state_, *this, *questions_, true); }

void frmMain::mnuCloseClick() { CloseDocument(state_, *this, *questions_); }

void frmMain::SetBusy(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

} // namespace glimworth
