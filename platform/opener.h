#pragma once
#include <functional>
#include <string>

#include "platform/watched_programs.h"

namespace glimworth::platform {

// Hands a web address or a file to the desktop, which opens it with the
// user's browser or the file type's program. Tests record the targets instead.
class Opener {
public:
    virtual ~Opener() = default;
    // Returns at once. notShown runs once, from the event loop, when no
    // program could show the target, however long that takes to find out.
    virtual void Open(const std::string& target, std::function<void()> notShown) = 0;
};

// The program and arguments that open target: the desktop's opener
// ("xdg-open") with one argument, always a URL. A target with a scheme
// ("https://...") is passed as it is; anything else is a file path, made
// absolute and turned into a file:// URL, so that no target can read as an
// option or a second argument.
ProgramCommand DesktopOpenCommand(const std::string& target, const std::string& opener = "xdg-open");

// Runs DesktopOpenCommand without waiting for it. xdg-open ends with success
// once it has handed the target over, and with a failure when nothing could
// show it: at once, or seconds later on a busy machine; some browsers keep it
// running until they close. Whenever it ends without success, the target
// counts as not shown.
class DesktopOpener : public Opener {
public:
    // program: the desktop's opener; tests give a stand-in.
    explicit DesktopOpener(std::string program = "xdg-open");

    void Open(const std::string& target, std::function<void()> notShown) override;

private:
    std::string program_;
    WatchedPrograms programs_;
};

} // namespace glimworth::platform
