#pragma once
#include <string>
#include <vector>

namespace glimworth::platform {

// Hands a web address or a file to the desktop, which opens it with the
// user's browser or the file type's program. Tests record the targets instead.
class Opener {
public:
    virtual ~Opener() = default;
    // False when the desktop's opener could not be started.
    virtual bool Open(const std::string& target) = 0;
};

// The program and arguments that open target: the desktop's "xdg-open" with
// one argument, always a URL. A target with a scheme ("https://...") is passed
// as it is; anything else is a file path, made absolute and turned into a
// file:// URL, so that no target can read as an option or a second argument.
struct OpenCommand {
    std::string Program;
    std::vector<std::string> Arguments;
};
OpenCommand DesktopOpenCommand(const std::string& target);

// Starts DesktopOpenCommand without waiting for it.
class DesktopOpener : public Opener {
public:
    bool Open(const std::string& target) override;
};

} // namespace glimworth::platform
