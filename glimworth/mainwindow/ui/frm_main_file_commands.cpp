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
    const std::pair<MenuCommand, void (frmMain::*)()> commands[] = {
        {MenuCommand::mnuNew, &frmMain::mnuNewClick},   {MenuCommand::mnuOpen, &frmMain::mnuOpenClick},
        {MenuCommand::mnuSave, &frmMain::mnuSaveClick}, {MenuCommand::mnuSaveAs, &frmMain::mnuSaveAsClick},
        {MenuCommand::mnuClose, &frmMain::mnuCloseClick},
    };
    for (const auto& [command, handler] : commands)
        connect(Action(command), &QAction::triggered, this, handler);
    connect(MainToolbarButton(MainButton::New), &QAction::triggered, this, &frmMain::mnuNewClick);
    connect(MainToolbarButton(MainButton::Open), &QAction::triggered, this, &frmMain::mnuOpenClick);
    connect(MainToolbarButton(MainButton::Save), &QAction::triggered, this, &frmMain::mnuSaveClick);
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
