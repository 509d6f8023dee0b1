#include "glimworth/services/data_folders.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace glimworth {
namespace {

TEST(DataFolders, AreCreatedBelowApplicationDataOnFirstUse)
{
    TempFolder home;
    const std::string applicationData = home.File("data");
    ::setenv("XDG_DATA_HOME", applicationData.c_str(), 1);

    EXPECT_EQ(GetSpecialFolder(SpecialFolder::ApplicationData), applicationData);
    const std::string expected = applicationData + "/Tarnwick/Glimworth/";
    EXPECT_EQ(GetDataFolder(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    home.Write("data/Tarnwick/Glimworth/settings.xml", "<XML></XML>");
    EXPECT_EQ(GetDataFolder(), expected) << "a second call finds the folders";
    EXPECT_TRUE(std::filesystem::exists(expected + "settings.xml"));

    EXPECT_EQ(GetTemplatesFolder(), expected + "Templates/");
    EXPECT_TRUE(std::filesystem::is_directory(expected + "Templates"));
}

TEST(DataFolders, WithoutAnyHomeTheFolderIsRelative)
{
    TempFolder work;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(GetDataFolder(), "Tarnwick/Glimworth/");
    EXPECT_TRUE(std::filesystem::is_directory(work.Path() / "Tarnwick/Glimworth"));
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace glimworth
