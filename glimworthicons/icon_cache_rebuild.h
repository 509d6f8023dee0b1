#pragma once
#include <string>

#include "platform/registry.h"
#include "platform/shell_notifier.h"

namespace glimworth::icons {

// The user's window metrics whose change makes the shell draw its icons anew.
inline constexpr const char* WindowMetricsKey = "Control Panel\\Desktop\\WindowMetrics";
inline constexpr const char* ShellIconDepth = "Shell Icon BPP";
inline constexpr const char* ShellIconSize = "Shell Icon Size";

// The progress window of the rebuild, with the busy pointer.
class RebuildProgress {
public:
    virtual ~RebuildProgress() = default;
    // Shows the window, not modal, with this label, and the busy pointer.
    virtual void Open(const std::string& label) = 0;
    virtual void SetBar(int value) = 0;
    // Lets pending window events run, so that the window paints.
    virtual void LetEventsRun() = 0;
    // Unloads the window and puts the normal pointer back.
    virtual void Close() = 0;
};

// Makes the shell throw its cached icons away: "Shell Icon BPP", then "Shell
// Icon Size", is written one lower, announced to every window, put back and
// announced again. Each value ends exactly as it began, absent or present,
// on every way out: a write or an announcement that fails is passed over and
// the value is put back all the same. A value that is not a whole number is
// left alone and its half skipped; so is an icon size that is absent or 0.
// The progress window is closed in every case.
void RebuildIcons(platform::Registry& registry, platform::ShellNotifier& notifier, RebuildProgress& progress);

} // namespace glimworth::icons
