#include <iostream>
#include <string>
#include <vector>

#include "glimworth/services/no_home_notice.h"
#include "platform/program_folder.h"
#include "sortlink/open_command_restorer.h"

// Sortlink shows nothing and always ends normally; its stored list lies
// beside it.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    glimworth::platform::Registry registry;
    registry.SetInMemoryNotice([] { std::cerr << glimworth::NoHomeFolderText("Sortlink") << '\n'; });
    glimworth::sortlink::RunSortlink(arguments, registry, glimworth::platform::ProgramFolder() + "/sortlink.xml");
    return 0;
}
