#pragma once
#include <string>

#include "platform/opener.h"

namespace glimworth::platform {

// Help is a folder of HTML topic pages ("Welcome.htm", "Tutorial.htm"), shown
// in the user's browser.
class HelpViewer {
public:
    // helpFolder: the pages' folder; by default "help" beside the program.
    explicit HelpViewer(Opener& opener, std::string helpFolder = DefaultHelpFolder());

    static std::string DefaultHelpFolder();

    // Opens the topic's page; false, opening nothing, when the page is missing.
    bool ShowTopic(const std::string& topic);

private:
    Opener& opener_;
    std::string helpFolder_;
};

} // namespace glimworth::platform
