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
            std::error_code ignored; // found able to hold files beforehand; a failure now shows at the first write
            std::filesystem::create_directory(path, ignored);
        }
    }
    return path;
}

} // namespace

std::string GetSpecialFolder(SpecialFolder folder, const platform::UserEnvironment& environment)
{
    return folder == SpecialFolder::Desktop ? platform::DesktopFolder(environment)
                                            : platform::ApplicationDataFolder(environment);
}

std::string DataFolderPath(const platform::UserEnvironment& environment)
{
    const std::string applicationData = GetSpecialFolder(SpecialFolder::ApplicationData, environment);
    return applicationData.empty() ? std::string() : AddBackslash(applicationData) + "Tarnwick/Glimworth/";
}

std::string GetDataFolder(const platform::UserEnvironment& environment)
{
    const std::string dataFolder = DataFolderPath(environment);
    if (dataFolder.empty() || !platform::CanHoldFiles(dataFolder))
        return {};
    const std::string applicationData = GetSpecialFolder(SpecialFolder::ApplicationData, environment);
    // A new account may not have its data folder yet.
    if (!PathExists(applicationData)) {
        std::error_code ignored;
        std::filesystem::create_directories(applicationData, ignored);
    }
    return EnsureFolders(AddBackslash(applicationData), {"Tarnwick", "Glimworth"});
}

std::string GetTemplatesFolder(const platform::UserEnvironment& environment)
{
    const std::string dataFolder = GetDataFolder(environment);
    return dataFolder.empty() ? std::string() : EnsureFolders(dataFolder, {"Templates"});
}

} // namespace glimworth
