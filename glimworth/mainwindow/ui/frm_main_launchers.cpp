#include <optional>

#include <QAction>
#include <QComboBox>
#include <QPrinterInfo>

#include "glimworth/mainwindow/launchers.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/inspector_panel.h"
#include "glimworth/services/help_and_shell.h"
#include "platform/help_viewer.h"
#include "platform/program_folder.h"

namespace glimworth {

namespace {
// The menu entries of the dialogs that other windows bring; each waits,
// disabled, for its dialog.
struct DialogEntry {
    const char* Name;
    std::function<void()> frmMain::DialogLaunchers::*Launcher;
};
const DialogEntry DialogEntries[] = {
    {"mnuPrint", &frmMain::DialogLaunchers::Print},
    {"mnuOptions", &frmMain::DialogLaunchers::Preferences},
    {"mnuUpdate", &frmMain::DialogLaunchers::Update},
    {"mnuAbout", &frmMain::DialogLaunchers::About},
};
} // namespace

void frmMain::ConnectLaunchers()
{
    shell_.Opener = &desktopOpener_;
    shell_.Launcher = &detachedLauncher_;
    shell_.HelpFolder = platform::HelpViewer::DefaultHelpFolder();
    shell_.ProgramFolder = platform::ProgramFolder();
    for (const DialogEntry& entry : DialogEntries) {
        Action(entry.Name)->setEnabled(false);
        // The preferences have steps of their own around the dialog.
        if (entry.Launcher == &DialogLaunchers::Preferences)
            continue;
        connect(Action(entry.Name), &QAction::triggered, this, [this, entry] {
            if (entry.Launcher == &DialogLaunchers::About)
                state_.Dialogs.AboutMode = true;
            if (const auto& launcher = launchers_.*entry.Launcher)
                launcher();
        });
    }
    connect(Action("mnuOptions"), &QAction::triggered, this, &frmMain::mnuOptionsClick);
    connect(Action("mnuCustomizeIcons"), &QAction::triggered, this, &frmMain::mnuCustomizeIconsClick);
    connect(Action("mnuContactUs"), &QAction::triggered, this, [this] { OpenSupportPage(*shell_.Opener); });
    const std::pair<const char*, const char*> topics[] = {{"mnuHelpTopics", "Welcome.htm"},
                                                          {"mnuTutorial", "Tutorial.htm"}};
    for (const auto& [name, topic] : topics)
        connect(Action(name), &QAction::triggered, this, [this, topic] {
            platform::HelpViewer viewer(*shell_.Opener, shell_.HelpFolder);
            if (CommandsReady())
                ShowHelpTopic(topic, *questions_, viewer);
        });
}

void frmMain::SetDialogLaunchers(DialogLaunchers launchers)
{
    launchers_ = std::move(launchers);
    for (const DialogEntry& entry : DialogEntries)
        Action(entry.Name)->setEnabled(static_cast<bool>(launchers_.*entry.Launcher));
    // Printing also needs a printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        Action("mnuPrint")->setEnabled(false);
}

void frmMain::SetShellServices(const ShellServices& services) { shell_ = services; }

void frmMain::UpdateWeb() { glimworth::UpdateWeb(*shell_.Opener); }

void frmMain::mnuCustomizeIconsClick()
{
    if (CommandsReady())
        StartIconCustomizer(*questions_, *shell_.Launcher, shell_.ProgramFolder);
}

// The preferences may add, change and remove templates: the list is loaded
// again and the template chosen before stays chosen, unless it is gone.
void frmMain::mnuOptionsClick()
{
    if (!launchers_.Preferences)
        return;
    const TemplateTable& templates = state_.Templates;
    std::optional<std::string> before;
    if (currentTemplate_ >= 0 && currentTemplate_ <= templates.TemplateCount)
        before = templates.TemplateList[static_cast<std::size_t>(currentTemplate_)].TemplateName;
    launchers_.Preferences();
    LoadTemplateList();
    const TemplateChoice choice = ChoiceAfterPreferences(templates, before);
    const int customEntry = inspector_->cboTemplates->count() - 1;
    SelectTemplate(choice.TemplateIndex < 0 ? customEntry : choice.TemplateIndex);
    if (choice.CurrentRemoved && CommandsReady())
        TellTemplateRemoved(*questions_);
}

} // namespace glimworth
