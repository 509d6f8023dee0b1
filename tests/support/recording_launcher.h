#pragma once
#include <string>
#include <vector>

#include "platform/program_launcher.h"

namespace glimworth {

// Records the programs that would have been started instead of starting them.
class RecordingLauncher : public platform::ProgramLauncher {
public:
    void Start(const std::string& program, std::function<void()> notStarted) override
    {
        Started.push_back(program);
        if (!Works)
            notStarted();
    }
    std::vector<std::string> Started;
    bool Works = true; // false: every start fails, at once
};

} // namespace glimworth
