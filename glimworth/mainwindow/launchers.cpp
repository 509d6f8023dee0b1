/*
 * Starts the icon customizer and settles the template choice around the preferences dialog.
 * StartIconCustomizer checks that the program file exists, starts it through the launcher and
 * reports failure through questions, either at once or later from the launcher's callback.
 * LastTemplateNamed backs both DefaultTemplateIndex and ChoiceAfterPreferences, and
 * TellTemplateRemoved gives the message for a choice whose CurrentRemoved is set.
 */
#include "glimworth/mainwindow/launchers.h"

#include <algorithm>

#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

std::string IconCustomizerPath(const std::string& programFolder) { return AddBackslash(programFolder) + "glimworthicons"; }

void StartIconCustomizer(Questions& questions, platform::ProgramLauncher& launcher, const std::string& programFolder)
{
    const std::string path = IconCustomizerPath(programFolder);
    // tell holds questions by reference, and the failure callback copies tell and path; that is
    // why questions must outlive the launcher.
    const auto tell = [&questions](std::string text) {
        MessageBoxRequest failure;
        failure.Text = std::move(text);
        failure.Icon = MessageIcon::Critical;
        questions.MessageBox(failure);
    };
    if (!FileExists(path)) {
        tell("The Customize Icons file could not be found.  Please reinstall Glimworth.");
        return;
    }
    launcher.Start(path, [tell, path] {
        // "%f" in the localized text is replaced by the customizer's path.
        tell(ReplaceText(GetLangString("Messages", "CustomizeIconsNotStarted",
                                       "The Customize Icons file %f could not be started.  Please reinstall Glimworth."),
                         "%f", path));
    });
}

namespace {
// The last template of exactly that name; -1 when none has it.
int LastTemplateNamed(const TemplateTable& templates, const std::string& name)
{
    int index = -1;
    // The loop runs up to TemplateCount inclusive, so TemplateCount is the last index and a
    // negative count means no templates.
    for (int t = 0; t <= templates.TemplateCount; ++t)
        if (templates.TemplateList[static_cast<std::size_t>(t)].TemplateName == name)
            index = t;
    return index;
}
} // namespace

int DefaultTemplateIndex(const TemplateTable& templates)
{
    if (templates.TemplateCount < 0)
        return -1;
    // max turns "none has that name" (-1) into the first template, index 0.
    return std::max(LastTemplateNamed(templates, "Windows Vista"), 0);
}

TemplateChoice ChoiceAfterPreferences(const TemplateTable& templates, const std::optional<std::string>& before)
{
    if (!before)
        return {};
    const int index = LastTemplateNamed(templates, *before);
    if (index < 0)
        return {DefaultTemplateIndex(templates), true};
    return {index, false};
}

void TellTemplateRemoved(Questions& questions)
{
    MessageBoxRequest removed;
    removed.Text = "Your current template has been deleted.  The default template has been selected.";
    removed.Icon = MessageIcon::Exclamation;
    questions.MessageBox(removed);
}

} // namespace glimworth
