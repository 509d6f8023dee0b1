/*
 * Wires the main window's help, support, update and icon-customizer commands to the shell services
 * held in shell_, and runs the preferences dialog. ConnectLaunchers fills shell_ with the window's
 * own opener and launcher and the default folders, and SetShellServices may replace all of it
 * later. The help, support, update and customizer handlers first ask CommandsReady and do nothing
 * when it is false.
 */
#include <optional>

#include <QAction>
#include <QComboBox>

#include "glimworth/mainwindow/launchers.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/inspector_panel.h"
#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/web_pages.h"
#include "platform/help_viewer.h"
#include "platform/program_folder.h"

namespace glimworth {

void frmMain::ConnectLaunchers()
{
    shell_.Opener = &desktopOpener_;
    shell_.Launcher = &detachedLauncher_;
    shell_.HelpFolder = platform::HelpViewer::DefaultHelpFolder();
    shell_.ProgramFolder = platform::ProgramFolder();
    // The shell's dialogs wait, disabled, until the window is given them
    // (SetShellWindows).
    for (MenuCommand command :
         {MenuCommand::mnuPrint, MenuCommand::mnuOptions, MenuCommand::mnuUpdate, MenuCommand::mnuAbout})
        Action(command)->setEnabled(false);
    connect(Action(MenuCommand::mnuOptions), &QAction::triggered, this, &frmMain::mnuOptionsClick);
    connect(Action(MenuCommand::mnuCustomizeIcons), &QAction::triggered, this, &frmMain::mnuCustomizeIconsClick);
    connect(Action(MenuCommand::mnuContactUs), &QAction::triggered, this, [this] {
        if (CommandsReady())
            OpenSupportPage(*shell_.Opener, *questions_);
    });
    // Each topic names the page its help command opens, and the lambda keeps the literal's
    // pointer, which lives for the whole program.
    const std::pair<MenuCommand, const char*> topics[] = {{MenuCommand::mnuHelpTopics, "Welcome.htm"},
                                                          {MenuCommand::mnuTutorial, "Tutorial.htm"}};
    for (const auto& [command, topic] : topics)
        connect(Action(command), &QAction::triggered, this, [this, page = topic] {
            if (CommandsReady())
                ShowHelp(page);
        });
}

void frmMain::ShowHelp(const std::string& topic)
{
    // A viewer is built for each call, so it uses whatever opener and help folder shell_ holds at
    // that moment.
    platform::HelpViewer viewer(*shell_.Opener, shell_.HelpFolder);
    ShowHelpTopic(topic, *questions_, viewer);
}

void frmMain::SetShellServices(const ShellServices& services) { shell_ = services; }

void frmMain::UpdateWeb()
{
    if (CommandsReady())
        glimworth::UpdateWeb(*shell_.Opener, *questions_);
}

void frmMain::mnuCustomizeIconsClick()
{
    if (CommandsReady())
        StartIconCustomizer(*questions_, *shell_.Launcher, shell_.ProgramFolder);
}

// The preferences may add, change and remove templates: the list is loaded
// again and the template chosen before stays chosen, unless it is gone.
void frmMain::mnuOptionsClick()
{
    const TemplateTable& templates = state_.Templates;
    std::optional<std::string> before;
    // The name is kept rather than the index, since reloading may move or drop the entry.
    if (currentTemplate_ >= 0 && currentTemplate_ <= templates.TemplateCount)
        before = templates.TemplateList[static_cast<std::size_t>(currentTemplate_)].TemplateName;
    shellWindows_->ShowPreferences();
    LoadTemplateList();
    const TemplateChoice choice = ChoiceAfterPreferences(templates, before);
    // A negative index means no template matched, so the last combo entry is chosen: with five
    // entries, that is index 4.
    const int customEntry = inspector_->cboTemplates->count() - 1;
    SelectTemplate(choice.TemplateIndex < 0 ? customEntry : choice.TemplateIndex);
    if (choice.CurrentRemoved && CommandsReady())
        TellTemplateRemoved(*questions_);
}

} // namespace glimworth
