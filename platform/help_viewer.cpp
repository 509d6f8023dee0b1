#include "platform/help_viewer.h"

#include <filesystem>

#include "platform/program_folder.h"

namespace glimworth::platform {

HelpViewer::HelpViewer(Opener& opener, std::string helpFolder) : opener_(opener), helpFolder_(std::move(helpFolder)) {}

std::string HelpViewer::DefaultHelpFolder() { return ProgramFolder() + "/help"; }

bool HelpViewer::ShowTopic(const std::string& topic)
{
    const std::filesystem::path page = std::filesystem::path(helpFolder_) / topic;
    std::error_code error;
    if (topic.empty() || !std::filesystem::is_regular_file(page, error))
        return false;
    return opener_.Open(page.string());
}

} // namespace glimworth::platform
