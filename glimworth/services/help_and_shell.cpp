/*
 * Opens help pages and desktop targets, and reports those that cannot be shown. Both functions
 * hand a callback to a platform object, which calls it when no program could show the page. That
 * callback and the missing-page case both end in TellNotOpened's critical message box.
 */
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
    const std::string page = viewer.TopicPage(topic);
    // The lambda captures page by value because the viewer may call it after this function has
    // returned.
    const auto notShown = [&questions, page] {
        TellNotOpened(questions, ReplaceText(GetLangString("Messages", "NoHelpViewer",
                                                           "No program could show the Help file %f.  Please install a web browser."),
                                             "%f", page));
    };
    // Only PageMissing is reported here; a later failure arrives through notShown.
    if (viewer.ShowTopic(topic, notShown) == platform::HelpViewer::Outcome::PageMissing)
        TellNotOpened(questions, GetLangString("Messages", "NoHelp", "The Help file could not be found.  Please reinstall Glimworth."));
}

void ShellOpen(const std::string& target, platform::Opener& opener, Questions& questions)
{
    // target is copied into the lambda because the opener may call it after ShellOpen has
    // returned.
    opener.Open(target, [&questions, target] {
        TellNotOpened(questions, ReplaceText(GetLangString("Messages", "NoWebBrowser",
                                                           "No program could show the web page %f.  Please install a web browser."),
                                             "%f", target));
    });
}

} // namespace glimworth
