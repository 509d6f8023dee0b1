/*
 * Starts a suite program with no arguments through WatchedPrograms, which calls notStarted when it
 * fails.
 */
#include "platform/program_launcher.h"

namespace glimworth::platform {

void DetachedLauncher::Start(const std::string& program, std::function<void()> notStarted)
{
    programs_.Start({program, {}}, std::move(notStarted));
}

} // namespace glimworth::platform
