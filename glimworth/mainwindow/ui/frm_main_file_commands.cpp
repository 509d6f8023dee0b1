/*
 * Connects the File commands. SetQuestions installs the Questions object and passes two document
 * commands to SetDocumentCommands: opening a given path and asking to save changes. On its first
 * call only, it also connects New, Open, Save, Save As and Close to the menus and toolbar, along
 * with the wizard launchers. The handlers then call the document functions with state_, this
 * window and *questions_.
 */
#include <QAction>

#include "glimworth/document/commit_selection.h"
#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/commands/save_document.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

void frmMain::SetQuestions(Questions& questions)
{
    // A later call swaps questions_ and the document commands but does not connect the handlers
    // again, since connecting them twice would run each command twice.
    const bool connected = questions_ != nullptr;
    questions_ = &questions;
    SetDocumentCommands({[this](const std::string& path) {
                             std::string fileName = path;
                             OpenDocument(state_, *this, *questions_, fileName);
                         },
                         [this] { return AskSaveChanges(state_, *this, *questions_); }});
    if (connected)
        return;
    ConnectHandlers({
        {MenuCommand::mnuNew, &frmMain::mnuNewClick},   {MenuCommand::mnuOpen, &frmMain::mnuOpenClick},
        {MenuCommand::mnuSave, &frmMain::mnuSaveClick}, {MenuCommand::mnuSaveAs, &frmMain::mnuSaveAsClick},
        {MenuCommand::mnuClose, &frmMain::mnuCloseClick},
    });
    ConnectHandlers({{MainButton::New, &frmMain::mnuNewClick},
                     {MainButton::Open, &frmMain::mnuOpenClick},
                     {MainButton::Save, &frmMain::mnuSaveClick}});
    ConnectWizardLaunchers();
}

void frmMain::mnuNewClick()
{
    // The floating selection is committed before the new document replaces the current one.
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
