#include "glimworth/services/help_and_shell.h"

#include "glimworth/services/language.h"

namespace glimworth {

void ShowHelpTopic(const std::string& topic, Questions& questions, platform::HelpViewer& viewer)
{
    if (viewer.ShowTopic(topic))
        return;
    MessageBoxRequest missing;
    missing.Text = GetLangString("Messages", "NoHelp", "The Help file could not be found.  Please reinstall Glimworth.");
    missing.Icon = MessageIcon::Critical;
    questions.MessageBox(missing);
}

void ShellOpen(const std::string& target, platform::Opener& opener) { (void)opener.Open(target); }

} // namespace glimworth
