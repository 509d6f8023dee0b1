#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>

namespace glimworth::platform {

// A program and its arguments, run without a shell: no argument is ever read
// as a command.
struct ProgramCommand {
    std::string Program; // looked up on PATH when it holds no "/"
    std::vector<std::string> Arguments;
};

// Starts programs that go on by themselves (the desktop's opener, a browser,
// a companion program) and reports, whenever it is, that one ended without
// success. Nothing waits: Start returns at once, and the verdict arrives
// through the event loop, which keeps running meanwhile. Each program runs
// under a small waiter process of its own session, which tells the verdict
// and ends; this process reaps the waiter then, so nothing it started lingers
// as a zombie.
class WatchedPrograms : public QObject {
public:
    WatchedPrograms();
    // Stops listening: a program still running goes on by itself, its waiter
    // is stopped and reaped, and its end is not reported.
    ~WatchedPrograms() override;
    WatchedPrograms(const WatchedPrograms&) = delete;
    WatchedPrograms& operator=(const WatchedPrograms&) = delete;

    // failed runs once, from the event loop, when the program could not be
    // started or ends with a status other than 0 or by a signal; a program
    // that ends with 0 is not heard of again.
    void Start(const ProgramCommand& command, std::function<void()> failed);

    // How many programs are still being watched.
    [[nodiscard]] std::size_t Running() const { return watches_.size(); }

private:
    struct Watch;
    void Ended(Watch& watch);

    std::vector<std::unique_ptr<Watch>> watches_;
};

} // namespace glimworth::platform
