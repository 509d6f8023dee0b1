#include "glimworth/services/help_and_shell.h"

#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {
namespace {

void TellNotOpened(Questions& questions, const std::string& text)
{
    MessageBoxRequest request;
    request.Text = text;
    request.Icon = MessageIcon::Critical;
    questions.MessageBox(request);
}

} // namespace

void ShowHelpTopic(const std::string& topic, Questions& questions, platform::HelpViewer& viewer)
{
    switch (viewer.ShowTopic(topic)) {
    case platform::HelpViewer::Outcome::Shown: return;
    case platform::HelpViewer::Outcome::PageMissing:
        TellNotOpened(questions, GetLangString("Messages", "NoHelp", "The Help file could not be found.  Please reinstall Glimworth."));
        return;
    case platform::HelpViewer::Outcome::NotShown:
        TellNotOpened(questions, ReplaceText(GetLangString("Messages", "NoHelpViewer",
                                                           "No program could show the Help file %f.  Please install a web browser."),
                                             "%f", viewer.TopicPage(topic)));
        return;
    }
}

void ShellOpen(const std::string& target, platform::Opener& opener, Questions& questions)
{
    if (opener.Open(target))
        return;
    TellNotOpened(questions, ReplaceText(GetLangString("Messages", "NoWebBrowser",
                                                       "No program could show the web page %f.  Please install a web browser."),
                                         "%f", target));
}

} // namespace glimworth
