#include "support/start_up_environment.h"

#include <filesystem>

namespace glimworth {

QDate TestToday() { return QDate(2024, 3, 5); }

StartUpEnvironment TestEnvironment(const TempFolder& folder, const std::string& commandLine)
{
    StartUpEnvironment environment;
    environment.DataFolder = folder.File("data") + "/";
    environment.BuiltInTemplatesFolder = folder.File("program/Templates") + "/";
    environment.UserTemplatesFolder = folder.File("data/Templates") + "/";
    for (const std::string& made : {environment.DataFolder, environment.BuiltInTemplatesFolder,
                                    environment.UserTemplatesFolder})
        std::filesystem::create_directories(made);
    environment.Today = TestToday();
    environment.CommandLine = commandLine;
    return environment;
}

} // namespace glimworth
