#pragma once

namespace glimworth::platform {

// Tells the desktop that file associations changed. The associations live in
// Glimworth's own registry store, which no desktop on this platform reads, so
// the notice goes nowhere; tests count the calls.
class ShellNotifier {
public:
    virtual ~ShellNotifier() = default;
    virtual void AssociationsChanged() {}
    // Tells every top-level window that the window metrics changed (the
    // shell then redraws its icons); goes nowhere on this platform either.
    virtual void WindowMetricsChanged() {}
};

} // namespace glimworth::platform
