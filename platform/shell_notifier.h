#pragma once

namespace glimworth::platform {

// Tells the desktop that file associations changed. The associations live in
// Glimworth's own registry store, which no desktop on this platform reads, so
// the notice goes nowhere; tests count the calls.
class ShellNotifier {
public:
    virtual ~ShellNotifier() = default;
    virtual void AssociationsChanged() {}
};

} // namespace glimworth::platform
