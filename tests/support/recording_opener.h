#pragma once
#include <string>
#include <vector>

#include "platform/opener.h"

namespace glimworth {

// Records what would have been opened instead of opening it; with Works
// false it stands for a desktop where no program can show anything.
class RecordingOpener : public platform::Opener {
public:
    bool Open(const std::string& target) override
    {
        Opened.push_back(target);
        return Works;
    }
    std::vector<std::string> Opened;
    bool Works = true;
};

} // namespace glimworth
