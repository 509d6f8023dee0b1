/*
 * Finds the running program's folder through the /proc/self/exe link, and falls back to the
 * working folder when that link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>

namespace glimworth::platform {

std::string ProgramFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error).string() : program.parent_path().string();
}

} // namespace glimworth::platform
