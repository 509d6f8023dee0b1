#pragma once
#include "platform/shell_notifier.h"

namespace glimworth {

// Counts the notices that file associations changed.
class CountingNotifier : public platform::ShellNotifier {
public:
    void AssociationsChanged() override { ++Calls; }
    int Calls = 0;
};

} // namespace glimworth
