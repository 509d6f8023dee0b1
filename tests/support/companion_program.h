#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "support/temp_folder.h"

namespace glimworth::test {

// A companion program run as its own process from a folder of its own, with
// the registry store in a test folder: the user hive below XDG_CONFIG_HOME,
// the machine hive in GLIMWORTH_MACHINE_REGISTRY.
class CompanionProgram {
public:
    // Copies the built program (build/bin/<name>) into programFolder.
    CompanionProgram(const std::string& name, const TempFolder& folder);

    const std::string& ProgramFolder() const { return programFolder_; }
    // The hives the program uses, for a Registry that reads what it wrote.
    platform::RegistryHives Hives() const;

    // Runs it with these arguments and waits; its exit code, -1 when it did
    // not start or crashed.
    int Run(const std::vector<std::string>& arguments) const;

    // Runs it as a user whose home is home, the XDG variables unset, through
    // the runner's command (UnprivilegedCommand, say), in the test's folder.
    struct Outcome {
        int ExitCode = -1; // -1 when it did not start or crashed
        std::string Errors; // what it wrote to its error stream
    };
    Outcome RunAt(const std::string& home, const std::vector<std::string>& runner,
                  const std::vector<std::string>& arguments) const;

private:
    std::string testFolder_;
    std::string program_;
    std::string programFolder_;
    std::string configHome_;
    std::string machineFolder_;
};

// Runs the companion program name (calling itself title) with arguments as a user whose home
// cannot hold the registry store, once with a home below a regular file and
// once with a read-only home, and checks that each time it ends normally,
// says once on its error stream that its settings last only for the run,
// naming the folder that failed, and writes nothing anywhere. prepare readies
// the program's folder (program/ in the test's folder) first.
void ExpectStoreKeptInMemory(const std::string& name, const std::string& title, const std::vector<std::string>& arguments,
                             const std::function<void(const TempFolder&)>& prepare = {});

} // namespace glimworth::test
