#include <iostream>
#include <string>

#include "glimworth/services/no_home_notice.h"
#include "platform/program_folder.h"
#include "rebindle/associations.h"

// Rebindle shows nothing and always ends normally. It lies in the editor's
// folder, so the open command it writes names the editor beside it.
int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    glimworth::platform::Registry registry;
    registry.SetInMemoryNotice([] { std::cerr << glimworth::NoHomeFolderText("Rebindle") << '\n'; });
    glimworth::platform::ShellNotifier notifier;
    glimworth::rebindle::RunRebindle(commandLine, {registry, notifier, glimworth::platform::ProgramFolder()});
    return 0;
}
