#include "platform/opener.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace glimworth::platform {
namespace {

constexpr std::chrono::milliseconds PollInterval(10);

bool HasScheme(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1 && target.contains("://");
}

} // namespace

OpenCommand DesktopOpenCommand(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    const QUrl url = HasScheme(text) ? QUrl(text, QUrl::StrictMode) : QUrl::fromLocalFile(QDir::current().absoluteFilePath(text));
    return {"xdg-open", {url.toString(QUrl::FullyEncoded).toStdString()}};
}

DesktopOpener::DesktopOpener(std::chrono::milliseconds wait) : wait_(wait) {}

DesktopOpener::~DesktopOpener() { CollectEnded(); }

bool DesktopOpener::Open(const std::string& target) { return Run(DesktopOpenCommand(target)); }

bool DesktopOpener::Run(const OpenCommand& command)
{
    CollectEnded();
    std::vector<char*> argv{const_cast<char*>(command.Program.c_str())};
    for (const std::string& argument : command.Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, command.Program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0 && errno != EINTR)
            return true; // collected elsewhere: its verdict is unknown, so no alarm
        if (std::chrono::steady_clock::now() >= deadline) {
            running_.push_back(child);
            return true;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

void DesktopOpener::CollectEnded()
{
    std::erase_if(running_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace glimworth::platform
