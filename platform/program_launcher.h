#pragma once
#include <string>

namespace glimworth::platform {

// Starts another program of the suite on its own: detached (the caller does
// not wait and shares nothing with it), without a shell and without
// arguments, in the caller's working folder. Tests record the programs
// instead.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // False when the program could not be started.
    virtual bool StartDetached(const std::string& program) = 0;
};

class DetachedLauncher : public ProgramLauncher {
public:
    bool StartDetached(const std::string& program) override;
};

} // namespace glimworth::platform
