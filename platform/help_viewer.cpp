/*
 * Maps a help topic to a page file in the help folder and hands an existing page to the Opener,
 * reporting a missing page without opening anything.
 */
#include "platform/help_viewer.h"

#include <filesystem>

#include "platform/program_folder.h"

namespace glimworth::platform {

HelpViewer::HelpViewer(Opener& opener, std::string helpFolder) : opener_(opener), helpFolder_(std::move(helpFolder)) {}

std::string HelpViewer::DefaultHelpFolder() { return ProgramFolder() + "/help"; }

// Joins the folder and the topic. For example, the folder "/opt/g/help" with "Welcome.htm" gives
// "/opt/g/help/Welcome.htm".
std::string HelpViewer::TopicPage(const std::string& topic) const { return (std::filesystem::path(helpFolder_) / topic).string(); }

HelpViewer::Outcome HelpViewer::ShowTopic(const std::string& topic, std::function<void()> notShown)
{
    const std::string page = TopicPage(topic);
    std::error_code error;
    // An empty topic would name the folder itself. A check that fails with an error also counts as
    // a missing page.
    if (topic.empty() || !std::filesystem::is_regular_file(page, error))
        return Outcome::PageMissing;
    // notShown is handed on to the Opener, which runs it later if no program shows the page.
    opener_.Open(page, std::move(notShown));
    return Outcome::Opening;
}

} // namespace glimworth::platform
