#pragma once
#include <string>
#include <vector>

#include "platform/opener.h"

namespace glimworth {

// Records what would have been opened instead of opening it.
class RecordingOpener : public platform::Opener {
public:
    bool Open(const std::string& target) override
    {
        Opened.push_back(target);
        return true;
    }
    std::vector<std::string> Opened;
};

} // namespace glimworth
