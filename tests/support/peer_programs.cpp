/*
 * Runs peer programs through QProcess without a shell, finds them by absolute path or on PATH, and
 * checks once whether Python can import Pillow.
 */
#include "support/peer_programs.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace glimworth::test {

PeerRun RunPeerProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    PeerRun run;
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted())
        return run;
    // Standard input is closed at once, so a peer that reads it sees end of file instead of
    // waiting.
    process.closeWriteChannel();
    run.Started = true;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash gives -1, as a timeout does, so Succeeded is false in both cases.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = process.readAllStandardOutput().toStdString();
    run.Errors = process.readAllStandardError().toStdString();
    return run;
}

bool PeerProgramAvailable(const std::string& program)
{
    const QString name = QString::fromStdString(program);
    if (QFileInfo(name).isAbsolute())
        return QFileInfo(name).isExecutable();
    return !QStandardPaths::findExecutable(name).isEmpty();
}

PeerRun RunPeerPython(const std::string& program, const std::vector<std::string>& arguments)
{
    // With -c, the script sees the arguments as sys.argv[1:].
    std::vector<std::string> all{"-c", program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunPeerProgram(PeerPython, all);
}

bool PillowAvailable()
{
    // Worked out on the first call only; later calls return the same answer.
    static const bool available = PeerProgramAvailable(PeerPython) && RunPeerPython("import PIL", {}).Succeeded();
    return available;
}

} // namespace glimworth::test
