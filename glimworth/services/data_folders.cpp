#include "glimworth/services/data_folders.h"

#include <filesystem>

#include "glimworth/services/path_procedures.h"
#include "platform/user_folders.h"

namespace glimworth {
namespace {

// The folder with every missing level made, the application-data folder of
// a new account too. It was found able to hold files: a failure now shows at
// the first write into it.
std::string MadeFolder(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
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
    return MadeFolder(dataFolder);
}

std::string GetTemplatesFolder(const platform::UserEnvironment& environment)
{
    const std::string dataFolder = GetDataFolder(environment);
    return dataFolder.empty() ? std::string() : MadeFolder(dataFolder + "Templates/");
}

} // namespace glimworth
