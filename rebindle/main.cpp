#include <iostream>
#include <string>

#include "glimworth/services/stores_in_memory_notice.h"
#include "platform/program_folder.h"
#include "rebindle/associations.h"

// Rebindle shows nothing and always ends normally. It lies in the editor's
// folder, so the open command it writes names the editor beside it.
int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    const glimworth::platform::RegistryHives hives = glimworth::platform::DefaultRegistryHives();
    glimworth::platform::Registry registry(hives);
    registry.SetInMemoryNotice([folder = hives.UnusableUserFolder] {
        std::cerr << glimworth::StoresInMemoryText("Rebindle", {folder}) << '\n';
    });
    glimworth::platform::ShellNotifier notifier;
    glimworth::rebindle::RunRebindle(commandLine, {registry, notifier, glimworth::platform::ProgramFolder()});
    return 0;
}
