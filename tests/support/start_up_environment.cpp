/*
 * Builds start-up environments inside a test folder and reads and writes their settings.xml
 * through the XML store, with every key put under "Settings\".
 */
#include "support/start_up_environment.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"

namespace glimworth {

QDate TestToday() { return QDate(2024, 3, 5); }

StartUpEnvironment TestEnvironment(const TempFolder& folder, const std::string& commandLine)
{
    StartUpEnvironment environment;
    environment.DataFolder = folder.File("data") + "/";
    environment.BuiltInTemplatesFolder = folder.File("program/Templates") + "/";
    environment.UserTemplatesFolder = folder.File("data/Templates") + "/";
    // create_directories also makes the "data" and "program" parents and does nothing for folders
    // that already exist.
    for (const std::string& made : {environment.DataFolder, environment.BuiltInTemplatesFolder,
                                    environment.UserTemplatesFolder})
        std::filesystem::create_directories(made);
    // A fixed today keeps date-dependent start-up behaviour the same on every run.
    environment.Today = TestToday();
    environment.CommandLine = commandLine;
    return environment;
}

void WriteTestSettings(const StartUpEnvironment& environment, SettingValues values)
{
    std::string document;
    for (const auto& [key, value] : values)
        SetXMLString("Settings\\" + key, value, document);
    // A failed ASSERT here returns from this helper only; the test itself then goes on, already
    // marked failed.
    ASSERT_TRUE(SaveXMLFile(document, environment.DataFolder + "settings.xml"));
}

std::string StoredSetting(const StartUpEnvironment& environment, const std::string& key)
{
    // A missing file or key gives "(none)".
    return GetXMLString("Settings\\" + key, LoadXMLFile(environment.DataFolder + "settings.xml"), "(none)");
}

} // namespace glimworth
