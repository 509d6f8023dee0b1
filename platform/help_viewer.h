#pragma once
#include <functional>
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

    enum class Outcome { Opening, PageMissing };
    // Opens the topic's page: PageMissing, opening nothing, when the page is
    // not there; otherwise notShown runs if no program could show it (see
    // Opener::Open).
    [[nodiscard]] Outcome ShowTopic(const std::string& topic, std::function<void()> notShown);
    // The topic's page file.
    [[nodiscard]] std::string TopicPage(const std::string& topic) const;

private:
    Opener& opener_;
    std::string helpFolder_;
};

} // namespace glimworth::platform
