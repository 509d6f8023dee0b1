#include "glimworth/mainwindow/launchers.h"

#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/path_procedures.h"

namespace glimworth {

std::string IconCustomizerPath(const std::string& programFolder) { return AddBackslash(programFolder) + "glimworthicons"; }

void StartIconCustomizer(Questions& questions, platform::ProgramLauncher& launcher, const std::string& programFolder)
{
    const std::string path = IconCustomizerPath(programFolder);
    if (FileExists(path)) {
        (void)launcher.StartDetached(path);
        return;
    }
    MessageBoxRequest missing;
    missing.Text = "The Customize Icons file could not be found.  Please reinstall Glimworth.";
    missing.Icon = MessageIcon::Critical;
    questions.MessageBox(missing);
}

int DefaultTemplateIndex(const TemplateTable& templates)
{
    if (templates.TemplateCount < 0)
        return -1;
    int index = 0;
    for (int t = 0; t <= templates.TemplateCount; ++t)
        if (templates.TemplateList[static_cast<std::size_t>(t)].TemplateName == "Windows Vista")
            index = t;
    return index;
}

TemplateChoice ChoiceAfterPreferences(const TemplateTable& templates, const std::optional<std::string>& before)
{
    if (!before)
        return {};
    TemplateChoice choice;
    for (int t = 0; t <= templates.TemplateCount; ++t)
        if (templates.TemplateList[static_cast<std::size_t>(t)].TemplateName == *before)
            choice.TemplateIndex = t;
    if (choice.TemplateIndex < 0)
        choice = {DefaultTemplateIndex(templates), true};
    return choice;
}

void TellTemplateRemoved(Questions& questions)
{
    MessageBoxRequest removed;
    removed.Text = "Your current template has been deleted.  The default template has been selected.";
    removed.Icon = MessageIcon::Exclamation;
    questions.MessageBox(removed);
}

} // namespace glimworth
