/*
 * Tests the registry helper functions over two hive files. GetRegistryString reads string values
 * up to their first NUL. SetRegistryString creates every missing key level and stores the
 * terminating NUL. The delete helpers remove one value or one empty key. A non-administrator
 * registry's changes under the local machine are dropped without any error.
 */
#include "glimworth/shell/registry_procedures.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace glimworth {
namespace {

using platform::RegistryType;
using platform::RegistryValue;

struct RegistryProcedures : ::testing::Test {
    TempFolder folder;
    platform::RegistryHives hives{folder.File("user.hive"), folder.File("machine.hive")};
    platform::Registry admin{hives, true};
    // Both registries open the same hive files, so a value written through one is read through the
    // other.
    platform::Registry registry{hives, false}; // a user without administrator rights
};

TEST_F(RegistryProcedures, ReadsStringsUpToTheirFirstNulAndNothingElse)
{
    const struct {
        const char* Name;
        RegistryValue Stored;
        const char* Read;
    } cases[] = {
        {"terminated", {RegistryType::String, std::string("text\0", 5)}, "text"},
        {"unterminated", {RegistryType::String, "text"}, "text"},
        {"inner nul", {RegistryType::String, std::string("front\0back", 10)}, "front"},
        {"expandable", {RegistryType::ExpandString, std::string("%TEMP%\0", 7)}, ""},
        {"number", {RegistryType::Number, platform::RegistryNumber(7)}, ""},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(registry.SetValue(RegistryRoot::CurrentUser, "Software\\Test", c.Name, c.Stored));
    for (const auto& c : cases)
        EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Test", c.Name), c.Read) << c.Name;
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Test", "missing"), "");
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Nowhere\\Deep", ""), "");
    // Reading a value under a missing key gives "" and does not create the key.
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, "Software\\Nowhere")) << "reading creates nothing";
}

TEST_F(RegistryProcedures, WritesCreateTheMissingLevelsAndStoreTheTerminator)
{
    registry.CreateKey(RegistryRoot::CurrentUser, "Software");
    // Only Software existed beforehand. The write creates Tarnwick and Glimworth below it.
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Tarnwick\\Glimworth", "", "three deep");
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Tarnwick\\Glimworth", ""), "three deep");
    EXPECT_EQ(registry.QueryValue(RegistryRoot::CurrentUser, "Software\\Tarnwick\\Glimworth", ""),
              (RegistryValue{RegistryType::String, std::string("three deep\0", 11)}));

    // An empty text is stored as a single NUL, so the value exists even though it reads as "".
    SetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Tarnwick", "Empty", "");
    EXPECT_EQ(registry.QueryValue(RegistryRoot::CurrentUser, "Software\\Tarnwick", "Empty"),
              (RegistryValue{RegistryType::String, std::string(1, '\0')}))
        << "an empty text is stored and exists";
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Tarnwick", "Empty"), "");
}

TEST_F(RegistryProcedures, RefusedChangesToTheMachineAreSilent)
{
    SetRegistryString(admin, RegistryRoot::LocalMachine, "Software\\Classes\\.ico", "", "old");
    // Each of these changes through the non-administrator registry is ignored. The old value
    // remains, and no new key appears.
    SetRegistryString(registry, RegistryRoot::LocalMachine, "Software\\Classes\\.ico", "", "new");
    DeleteRegistryValue(registry, RegistryRoot::LocalMachine, "Software\\Classes\\.ico", "");
    DeleteRegistryKey(registry, RegistryRoot::LocalMachine, "Software\\Classes\\.ico");
    SetRegistryString(registry, RegistryRoot::LocalMachine, "Software\\Other", "", "new");
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::LocalMachine, "Software\\Classes\\.ico", ""), "old");
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::LocalMachine, "Software\\Other"));
}

TEST_F(RegistryProcedures, DeleteKeysOneAtATimeAndDefaultValuesAlone)
{
    const std::string progID = "Software\\Classes\\Tarnwick.Glimworth.Icon";
    SetRegistryString(registry, RegistryRoot::CurrentUser, progID + "\\Shell\\Open\\Command", "", "cmd");
    SetRegistryString(registry, RegistryRoot::CurrentUser, progID, "", "Icon");
    SetRegistryString(registry, RegistryRoot::CurrentUser, progID, "FriendlyTypeName", "Icon file");

    // Deleting a key that still has a subkey leaves it in place.
    DeleteRegistryKey(registry, RegistryRoot::CurrentUser, progID + "\\Shell");
    EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, progID + "\\Shell")) << "Shell\\Open is below it";
    // Deleting a missing key or a missing value does nothing and raises no error.
    DeleteRegistryKey(registry, RegistryRoot::CurrentUser, progID + "\\Missing");
    DeleteRegistryValue(registry, RegistryRoot::CurrentUser, progID, "Missing");

    // Removing the default value leaves the named value on the same key.
    DeleteRegistryValue(registry, RegistryRoot::CurrentUser, progID, "");
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, progID, ""), "");
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::CurrentUser, progID, "FriendlyTypeName"), "Icon file");

    // Deleting from the deepest level upwards empties each key before it is deleted, so the whole
    // Shell branch goes while the ProgID key stays.
    for (const char* level : {"\\Shell\\Open\\Command", "\\Shell\\Open", "\\Shell"})
        DeleteRegistryKey(registry, RegistryRoot::CurrentUser, progID + level);
    EXPECT_FALSE(registry.KeyExists(RegistryRoot::CurrentUser, progID + "\\Shell"));
    EXPECT_TRUE(registry.KeyExists(RegistryRoot::CurrentUser, progID));
}

} // namespace
} // namespace glimworth
