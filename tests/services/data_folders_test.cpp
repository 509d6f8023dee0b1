#include "glimworth/services/data_folders.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/fake_user_environment.h"
#include "support/temp_folder.h"
#include "support/unusable_homes.h"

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

TEST(DataFolders, WithoutHomeTheAccountsHomeFolderHoldsThem)
{
    TempFolder home;
    const auto environment = test::FakeUserEnvironment({{"XDG_DATA_HOME", "relative"}}, home.Path().string());
    const std::string expected = home.File(".local/share/Tarnwick/Glimworth/");
    EXPECT_EQ(GetDataFolder(environment), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(GetTemplatesFolder(environment), expected + "Templates/");
}

// Without any home folder there is no data folder: nothing is made below the
// current folder (which may be the root) and the stores stay in memory.
TEST(DataFolders, WithoutAnyHomeThereIsNone)
{
    TempFolder work;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    const auto environment = test::FakeUserEnvironment({{"XDG_DATA_HOME", "relative"}}, "");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::ApplicationData, environment), "");
    EXPECT_EQ(GetDataFolder(environment), "");
    EXPECT_EQ(GetTemplatesFolder(environment), "");
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
    std::filesystem::current_path(previous);
}

// A home in which the folder cannot be made (here below a regular file) has
// none either; where it belongs is still known, to tell the user.
TEST(DataFolders, AHomeThatCannotHoldThemHasNone)
{
    TempFolder folder;
    const std::string home = test::HomeBelowAFile(folder);
    const auto environment = test::FakeUserEnvironment({{"HOME", home}}, "");
    EXPECT_EQ(DataFolderPath(environment), home + "/.local/share/Tarnwick/Glimworth/");
    EXPECT_EQ(GetDataFolder(environment), "");
    EXPECT_EQ(GetTemplatesFolder(environment), "");
    EXPECT_EQ(test::TreeOf(folder), std::vector<std::string>{"a file"});
}

} // namespace
} // namespace glimworth
