#pragma once
#include <functional>
#include <string>

#include "platform/watched_programs.h"

namespace glimworth::platform {

// Starts another program of the suite on its own: the caller does not wait
// and shares nothing with it; it runs without a shell and without
// arguments, in the caller's working folder. Tests record the programs
// instead.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Returns at once. notStarted runs once, from the event loop, when the
    // program could not be started or ended without success.
    virtual void Start(const std::string& program, std::function<void()> notStarted) = 0;
};

class DetachedLauncher : public ProgramLauncher {
public:
    void Start(const std::string& program, std::function<void()> notStarted) override;

private:
    WatchedPrograms programs_;
};

} // namespace glimworth::platform
