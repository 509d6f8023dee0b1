#pragma once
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

private:
    std::string program_;
    std::string programFolder_;
    std::string configHome_;
    std::string machineFolder_;
};

} // namespace glimworth::test
