#include "glimworth/services/data_folders.h"

#include <filesystem>

#include "glimworth/services/path_procedures.h"
#include "platform/user_folders.h"

namespace glimworth {
namespace {

// Appends each level below base, creating those that do not exist yet.
std::string EnsureFolders(std::string path, std::initializer_list<const char*> levels)
{
    for (const char* level : levels) {
        path = AddBackslash(path + level);
        if (!PathExists(path)) {
            std::error_code ignored; // reported by the first write into it
            std::filesystem::create_directory(path, ignored);
        }
    }
    return path;
}

} // namespace

std::string GetSpecialFolder(SpecialFolder folder)
{
    return folder == SpecialFolder::Desktop ? platform::DesktopFolder() : platform::ApplicationDataFolder();
}

std::string GetDataFolder()
{
    const std::string applicationData = GetSpecialFolder(SpecialFolder::ApplicationData);
    // A new account may not have its data folder yet.
    if (!applicationData.empty() && !PathExists(applicationData)) {
        std::error_code ignored;
        std::filesystem::create_directories(applicationData, ignored);
    }
    return EnsureFolders(AddBackslash(applicationData), {"Tarnwick", "Glimworth"});
}

std::string GetTemplatesFolder() { return EnsureFolders(GetDataFolder(), {"Templates"}); }

} // namespace glimworth
