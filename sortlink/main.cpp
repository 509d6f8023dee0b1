/*
 * Runs RunSortlink with the program's arguments, a registry over the default hives and the
 * sortlink.xml beside the program; when the registry can keep data only in memory, its notice goes
 * to standard error.
 */
#include <iostream>
#include <string>
#include <vector>

#include "glimworth/services/stores_in_memory_notice.h"
#include "platform/program_folder.h"
#include "sortlink/open_command_restorer.h"

// Sortlink shows nothing and always ends normally; its stored list lies
// beside it.
int main(int argc, char** argv)
{
    // Each argument stays separate; with argc 1 the list is empty.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const glimworth::platform::RegistryHives hives = glimworth::platform::DefaultRegistryHives();
    glimworth::platform::Registry registry(hives);
    registry.SetInMemoryNotice([folder = hives.UnusableUserFolder] {
        std::cerr << glimworth::StoresInMemoryText("Sortlink", {folder}) << '\n';
    });
    glimworth::sortlink::RunSortlink(arguments, registry, glimworth::platform::ProgramFolder() + "/sortlink.xml");
    return 0;
}
