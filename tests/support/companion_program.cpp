/*
 * Runs a built companion program as a separate process from a copy in the test folder, with the
 * registry hives redirected into that folder. Run passes XDG_CONFIG_HOME and
 * GLIMWORTH_MACHINE_REGISTRY, so Hives names the files the program uses. RunAt instead removes the
 * XDG variables and sets HOME, so the program finds its store from the home; it also captures the
 * error stream. ExpectStoreKeptInMemory uses RunAt over two unusable homes and compares the
 * folder's tree before and after.
 */
#include "support/companion_program.h"

#include <filesystem>

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "glimworth/services/stores_in_memory_notice.h"
#include "support/unusable_homes.h"

namespace glimworth::test {

CompanionProgram::CompanionProgram(const std::string& name, const TempFolder& folder)
    : testFolder_(folder.Path().string()), program_(folder.File("program/" + name)), programFolder_(folder.File("program")),
      configHome_(folder.File("config")), machineFolder_(folder.File("machine"))
{
    std::filesystem::create_directories(programFolder_);
    // GLIMWORTH_RUNTIME_DIR is a build-time macro. overwrite_existing lets a second object on the
    // same folder replace the copy instead of failing.
    std::filesystem::copy_file(std::string(GLIMWORTH_RUNTIME_DIR) + "/" + name, program_,
                               std::filesystem::copy_options::overwrite_existing);
}

platform::RegistryHives CompanionProgram::Hives() const
{
    // The user hive sits under configHome_, which Run passes as XDG_CONFIG_HOME, so a Registry on
    // these paths reads what the program wrote.
    return {configHome_ + "/Tarnwick/registry.hive", machineFolder_ + "/registry.hive"};
}

int CompanionProgram::Run(const std::vector<std::string>& arguments) const
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome_));
    environment.insert("GLIMWORTH_MACHINE_REGISTRY", QString::fromStdString(machineFolder_));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program_), list);
    // It waits up to 30 seconds. A timeout, a failed start or a crash all report -1 instead of an
    // exit code.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

CompanionProgram::Outcome CompanionProgram::RunAt(const std::string& home, const std::vector<std::string>& runner,
                                                  const std::vector<std::string>& arguments) const
{
    QStringList line;
    for (const std::string& part : runner)
        line << QString::fromStdString(part);
    // The runner's words come first, so at 356 takeFirst picks the runner's command. With an empty
    // runner it picks the program path itself.
    line << QString::fromStdString(program_);
    for (const std::string& argument : arguments)
        line << QString::fromStdString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every XDG folder variable unset, the program derives its folders from HOME. That is why
    // the expected notice names home + "/.config/Tarnwick".
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(variable);
    environment.insert("HOME", QString::fromStdString(home));
    environment.insert("GLIMWORTH_MACHINE_REGISTRY", QString::fromStdString(machineFolder_));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(testFolder_));
    process.start(line.takeFirst(), line);
    Outcome outcome;
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
        outcome.ExitCode = process.exitCode();
    // The error stream is read even after a timeout or crash, when ExitCode stays -1.
    outcome.Errors = process.readAllStandardError().toStdString();
    return outcome;
}

void ExpectStoreKeptInMemory(const std::string& name, const std::string& title, const std::vector<std::string>& arguments,
                             const std::function<void(const TempFolder&)>& prepare)
{
    struct Case {
        const char* Home;
        std::function<std::string(const TempFolder&)> Make;
        std::vector<std::string> Runner;
    };
    // A home below a regular file cannot be created at all. The read-only home is run through
    // UnprivilegedCommand, so that permissions apply to the program.
    const Case cases[] = {{"below a regular file", HomeBelowAFile, {}},
                          {"read-only", ReadOnlyHome, UnprivilegedCommand()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Home);
        TempFolder folder;
        const CompanionProgram program(name, folder);
        // prepare runs before the snapshot at 381, so its files count as the "before" state and
        // are not mistaken for writes.
        if (prepare)
            prepare(folder);
        const std::string home = c.Make(folder);
        const std::vector<std::string> before = TreeOf(folder);
        const CompanionProgram::Outcome outcome = program.RunAt(home, c.Runner, arguments);
        EXPECT_EQ(outcome.ExitCode, 0);
        // Exactly one notice and its newline must appear on the error stream; any further output
        // fails the check.
        EXPECT_EQ(outcome.Errors, StoresInMemoryText(title, {home + "/.config/Tarnwick"}) + "\n");
        // The tree, as TreeOf lists it, must be unchanged, so the run created nothing in the test
        // folder.
        EXPECT_EQ(TreeOf(folder), before);
    }
}

} // namespace glimworth::test
