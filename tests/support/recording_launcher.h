#pragma once
#include <string>
#include <vector>

#include "platform/program_launcher.h"

namespace glimworth {

// Records the programs that would have been started instead of starting them.
class RecordingLauncher : public platform::ProgramLauncher {
public:
    bool StartDetached(const std::string& program) override
    {
        Started.push_back(program);
        return Works;
    }
    std::vector<std::string> Started;
    bool Works = true; // false: every start fails
};

} // namespace glimworth
