/*
 * Supports tests that start outside programs. A shell script written into a test folder plays the
 * program, children of this process are counted by scanning /proc, and the Qt event loop runs
 * until a condition holds or time runs out.
 */
#include "support/stand_in_programs.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace glimworth::test {

std::string WriteStandInProgram(const TempFolder& folder, const std::string& name, const std::string& script)
{
    const std::string path = folder.Write(name, "#!/bin/sh\n" + script + "\n");
    // Sets read, write and execute for the owner only, so the script can be started directly
    // through its #!/bin/sh line.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

int ChildProcesses()
{
    const std::string self = std::to_string(::getpid());
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...: the name may hold blanks and brackets.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        std::istringstream rest(line.substr(nameEnd + 1));
        std::string state, parent;
        rest >> state >> parent;
        // The field after the state is the parent's pid, compared as text with this process's pid.
        children += parent == self;
    }
    return children;
}

bool RunEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Waits at most 50 ms for events, so done() and the deadline are checked again at least
        // that often.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace glimworth::test
