#pragma once
#include <string>
#include <vector>

#include "platform/opener.h"

namespace glimworth {

// Records what would have been opened instead of opening it; with Works
// false it stands for a desktop where no program can show anything, and
// says so at once.
class RecordingOpener : public platform::Opener {
public:
    void Open(const std::string& target, std::function<void()> notShown) override
    {
        Opened.push_back(target);
        if (!Works)
            notShown();
    }
    std::vector<std::string> Opened;
    bool Works = true;
};

} // namespace glimworth
