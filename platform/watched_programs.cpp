#include "platform/watched_programs.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>

extern char** environ;

namespace glimworth::platform {
namespace {

// The file that runs for program: itself when it names a path, else the
// first executable of that name on PATH. Looked up before anything is
// forked, so that the forked processes only make system calls.
std::string ProgramPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    const char* variable = std::getenv("PATH");
    const std::string path = variable && *variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string folder = end > start ? path.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return program; // fails in execve, and is reported like any program that cannot start
}

constexpr int TellDescriptor = 3;
constexpr int CannotStart = 127 << 8; // the wait status of "exited with 127", as a shell gives

void SetSignal(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigaction(signal, &action, nullptr);
}

// The waiter: a process of its own session, left with nothing of the
// caller's but the standard streams and the end of the pipe it tells
// through, so that no window-system connection or file stays open through
// it. It runs the program, waits for it and writes its wait status. It is
// born with SIGTERM blocked (the caller's request to let go) and takes it
// only once the program is started, so that a request that comes at once
// still leaves the program running.
// Only async-signal-safe calls: it is forked from a process with threads.
[[noreturn]] void RunAndTell(const char* path, char* const* argv, int tell)
{
    SetSignal(SIGCHLD, SIG_DFL);
    SetSignal(SIGPIPE, SIG_IGN); // the caller may have stopped listening
    SetSignal(SIGTERM, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::setsid();
    if (tell != TellDescriptor && ::dup2(tell, TellDescriptor) < 0)
        ::_exit(1);
    ::fcntl(TellDescriptor, F_SETFD, FD_CLOEXEC);
    if (::close_range(TellDescriptor + 1, ~0u, 0) != 0)
        for (int descriptor = TellDescriptor + 1; descriptor < 4096; ++descriptor)
            ::close(descriptor);

    int status = CannotStart;
    const pid_t program = ::fork();
    if (program == 0) {
        SetSignal(SIGPIPE, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(path, argv, environ);
        ::_exit(127);
    }
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (program > 0)
        while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
    while (::write(TellDescriptor, &status, sizeof status) < 0 && errno == EINTR) {
    }
    ::_exit(0);
}

enum class Verdict { Succeeded, Failed, Unknown };

// The wait status the waiter wrote; nothing at all means the waiter itself
// was stopped, and then nobody knows how the program fared.
Verdict ReadVerdict(int pipe)
{
    int status = 0;
    ssize_t got = 0;
    while ((got = ::read(pipe, &status, sizeof status)) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof status))
        return Verdict::Unknown;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Verdict::Succeeded : Verdict::Failed;
}

void Reap(pid_t child)
{
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

// One started program: its waiter, a child of this process, and the pipe the
// waiter tells through.
struct WatchedPrograms::Watch {
    pid_t Waiter = -1;
    int Pipe = -1;
    QSocketNotifier* Notifier = nullptr; // a child of the watch list
    std::function<void()> Failed;

    Watch() = default;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    // A waiter still waiting is let go as soon as its program has started,
    // and reaped: the program goes on by itself, adopted by the system, and
    // nothing of it stays behind here.
    ~Watch()
    {
        delete Notifier;
        if (Pipe >= 0)
            ::close(Pipe);
        if (Waiter > 0) {
            ::kill(Waiter, SIGTERM);
            Reap(Waiter);
        }
    }
};

WatchedPrograms::WatchedPrograms() = default;

WatchedPrograms::~WatchedPrograms() = default;

void WatchedPrograms::Start(const ProgramCommand& command, std::function<void()> failed)
{
    const auto failLater = [this, &failed] {
        QMetaObject::invokeMethod(this, [failed = std::move(failed)] { if (failed) failed(); }, Qt::QueuedConnection);
    };
    const std::string path = ProgramPath(command.Program);
    std::vector<char*> argv{const_cast<char*>(command.Program.c_str())};
    for (const std::string& argument : command.Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return failLater();
    sigset_t letGo, before;
    ::sigemptyset(&letGo);
    ::sigaddset(&letGo, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &letGo, &before);
    const pid_t waiter = ::fork();
    if (waiter == 0) {
        ::close(ends[0]);
        RunAndTell(path.c_str(), argv.data(), ends[1]);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(ends[1]);
    if (waiter < 0) {
        ::close(ends[0]);
        return failLater();
    }

    auto watch = std::make_unique<Watch>();
    watch->Waiter = waiter;
    watch->Pipe = ends[0];
    watch->Failed = std::move(failed);
    watch->Notifier = new QSocketNotifier(watch->Pipe, QSocketNotifier::Read, this);
    connect(watch->Notifier, &QSocketNotifier::activated, this, [this, watch = watch.get()] { Ended(*watch); });
    watches_.push_back(std::move(watch));
}

void WatchedPrograms::Ended(Watch& watch)
{
    const Verdict verdict = ReadVerdict(watch.Pipe);
    // The waiter ends as soon as it has told, or has already ended.
    Reap(std::exchange(watch.Waiter, -1));
    const auto found = std::find_if(watches_.begin(), watches_.end(), [&](const auto& w) { return w.get() == &watch; });
    std::unique_ptr<Watch> ended = std::move(*found);
    watches_.erase(found);
    // This call comes from the notifier: it goes once the call is over.
    ended->Notifier->setEnabled(false);
    std::exchange(ended->Notifier, nullptr)->deleteLater();
    std::function<void()> failed = std::move(ended->Failed);
    ended.reset();
    // Last: the report may open a window whose event loop hears of others.
    if (verdict == Verdict::Failed && failed)
        failed();
}

} // namespace glimworth::platform
