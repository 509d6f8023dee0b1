#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace glimworth::platform {

// Hands a web address or a file to the desktop, which opens it with the
// user's browser or the file type's program. Tests record the targets instead.
class Opener {
public:
    virtual ~Opener() = default;
    // False when no program could show the target.
    [[nodiscard]] virtual bool Open(const std::string& target) = 0;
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

// Runs DesktopOpenCommand and waits a moment for its verdict: xdg-open ends
// at once with a failure when it finds no program for the target, and with
// success when it handed the target over. One that is still running when the
// wait is over is busy showing the target (some browsers keep it until they
// close) and counts as success; it is left to run.
class DesktopOpener : public Opener {
public:
    explicit DesktopOpener(std::chrono::milliseconds wait = std::chrono::seconds(2));
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    bool Open(const std::string& target) override;
    // Runs command as Open runs the desktop's: false when it cannot start or
    // ends with a status other than 0 within the wait.
    bool Run(const OpenCommand& command);

private:
    // Collects the openers that ended after their wait.
    void CollectEnded();

    std::chrono::milliseconds wait_;
    std::vector<pid_t> running_;
};

} // namespace glimworth::platform
