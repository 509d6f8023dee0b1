/*
 * Checks the registry store. Each Registry reads and writes a user hive file and a machine hive
 * file in a text format, matching key and value names in any case while keeping their first
 * spelling. The tests cover exact value bytes, path and depth rules, deletion order, and the
 * ClassesRoot merge of the user over the machine. They also cover machine rights, refusal of
 * damaged, oversized or unreadable hives, lost-update-free writes from two processes, and writes
 * cut partway. DefaultRegistryHives places the hives, and a user hive without a file lives only in
 * memory.
 */
#include "platform/registry.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fake_user_environment.h"
#include "support/temp_folder.h"
#include "support/unusable_homes.h"

namespace glimworth::platform {
namespace {

using Root = RegistryRoot;

// Builds a string-typed value from raw bytes, which may include NULs.
RegistryValue Text(const std::string& bytes) { return {RegistryType::String, bytes}; }

struct RegistryStore : ::testing::Test {
    TempFolder folder;
    // The user and machine hives sit in separate subfolders of the temporary folder, so each file
    // can be checked on its own.
    RegistryHives hives{folder.File("user/registry.hive"), folder.File("machine/registry.hive")};
    // The true here lets this registry change the machine hive; the registry built with false
    // further down cannot.
    Registry registry{hives, true};

    // Reads the user hive file as raw text, for checks on what was written.
    std::string UserFile() const { return TempFolder::Read(hives.UserFile); }
};

TEST_F(RegistryStore, ValuesKeepTheirTypeAndExactBytesAcrossInstances)
{
    // Strings with and without a trailing NUL, with NULs inside, and with non-ASCII bytes, quotes,
    // backslashes, CR LF and DEL. An expand string, a number and the empty string are included as
    // well.
    const RegistryValue values[] = {
        Text(std::string("with terminator\0", 16)),
        Text("without terminator"),
        Text(std::string("front\0back\0", 11)),
        Text("Gr\xC3\xBC\xC3\x9F\x65 \"quoted\" back\\slash\r\n\x7F"),
        {RegistryType::ExpandString, std::string("%SystemRoot%\\x\0", 15)},
        {RegistryType::Number, RegistryNumber(0xFEDCBA98u)},
        Text(""),
    };
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\Values", "v" + std::to_string(i), values[i]));

    // A second registry object reads the file afresh, so equality shows that the type and the
    // exact bytes survived the round trip through text.
    const Registry reopened{hives, true};
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(reopened.QueryValue(Root::CurrentUser, "Software\\Values", "v" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(NumberOfRegistryData(values[5].Data), 0xFEDCBA98u);
    // A Number's data must be four bytes; "12" is two, so it is refused.
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "bad", {RegistryType::Number, "12"}))
        << "a number is four bytes";
}

TEST_F(RegistryStore, NamesMatchInAnyCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, "Software\\Classes\\.Ico"));
    // Differently cased paths reach the key created above, and the second write replaces the first
    // value under its first spelling.
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "SOFTWARE\\classes\\.ICO", "Content Type", Text("a")));
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "software\\Classes\\.ico", "CONTENT TYPE", Text("b")));
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\\xC3\x84pfel", "", Text("umlaut")));

    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "software\\CLASSES\\.iCo", "content type"), Text("b"));
    // The path differs only in the case of non-ASCII letters and still matches.
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "SOFTWARE\\\xC3\xA4PFEL", ""), Text("umlaut"));
    const std::string file = UserFile();
    // In the file, backslashes in quoted names are doubled, the first spelling is kept, and the
    // value holds the last text written.
    EXPECT_NE(file.find("key \"Software\\\\Classes\\\\.Ico\""), std::string::npos) << file;
    EXPECT_NE(file.find("value \"Content Type\" string \"b\""), std::string::npos) << file;
    EXPECT_EQ(file.find("SOFTWARE"), std::string::npos) << file;
}

TEST_F(RegistryStore, RefusesPathsWithALeadingBackslashOrAnEmptyPart)
{
    // Leading, doubled and trailing backslashes and a lone backslash are all refused, by writes
    // and reads alike.
    for (const std::string path : {"\\Software", "Software\\\\Classes", "Software\\", "\\"}) {
        EXPECT_FALSE(registry.CreateKey(Root::CurrentUser, path)) << path;
        EXPECT_FALSE(registry.SetValue(Root::CurrentUser, path, "", Text("x"))) << path;
        EXPECT_FALSE(registry.KeyExists(Root::CurrentUser, path)) << path;
    }
    // The refused writes never created the hive file.
    EXPECT_FALSE(std::filesystem::exists(hives.UserFile));
    // The empty path names the root key, which can hold values but cannot be deleted.
    EXPECT_TRUE(registry.SetValue(Root::CurrentUser, "", "at the root", Text("fine")));
    EXPECT_FALSE(registry.DeleteKey(Root::CurrentUser, "")) << "the root stays";
}

TEST_F(RegistryStore, DeletesKeysDeepestFirstAndValuesOneByOne)
{
    const std::string shell = "Software\\Classes\\Tarnwick.Glimworth.Icon\\Shell";
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, shell + "\\Open\\Command", "", Text("cmd")));
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, shell, "", Text("default")));
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, shell, "other", Text("kept")));

    // DeleteKey refuses a key that still has a subkey, and the subkey stays.
    EXPECT_FALSE(registry.DeleteKey(Root::CurrentUser, shell)) << "it has a subkey";
    EXPECT_TRUE(registry.KeyExists(Root::CurrentUser, shell + "\\Open\\Command"));

    // Deleting the default value leaves the key's other values.
    EXPECT_TRUE(registry.DeleteValue(Root::CurrentUser, shell, ""));
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, shell, ""), std::nullopt);
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, shell, "other"), Text("kept"));

    const std::string before = UserFile();
    // Deleting a missing key, a missing value, or a value under a missing key all fail, and the
    // byte-identical file shows that nothing was rewritten.
    EXPECT_FALSE(registry.DeleteKey(Root::CurrentUser, "Software\\Missing"));
    EXPECT_FALSE(registry.DeleteValue(Root::CurrentUser, shell, "missing"));
    EXPECT_FALSE(registry.DeleteValue(Root::CurrentUser, "Software\\Missing", ""));
    EXPECT_EQ(UserFile(), before) << "nothing to delete changes nothing";

    // Deepest first, each key has no subkey left when it is deleted; the parent of "Shell" stays.
    for (const std::string& key : {shell + "\\Open\\Command", shell + "\\Open", shell})
        EXPECT_TRUE(registry.DeleteKey(Root::CurrentUser, key)) << key;
    EXPECT_FALSE(registry.KeyExists(Root::CurrentUser, shell));
    EXPECT_TRUE(registry.KeyExists(Root::CurrentUser, "Software\\Classes\\Tarnwick.Glimworth.Icon"));
}

TEST_F(RegistryStore, ClassesRootMergesTheUserOverTheMachineAndRefusesChanges)
{
    ASSERT_TRUE(registry.SetValue(Root::LocalMachine, "Software\\Classes\\.ico", "", Text("MachineIcon")));
    ASSERT_TRUE(registry.SetValue(Root::LocalMachine, "Software\\Classes\\.ico", "PerceivedType", Text("image")));
    ASSERT_TRUE(registry.SetValue(Root::LocalMachine, "Software\\Classes\\.cur", "", Text("MachineCursor")));
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\Classes\\.ico", "", Text("UserIcon")));

    // The user's default value hides the machine's, a value only the machine has shows through in
    // any case, and a key only the machine has exists.
    EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".ico", ""), Text("UserIcon"));
    EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".ICO", "perceivedtype"), Text("image"));
    EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".cur", ""), Text("MachineCursor"));
    EXPECT_TRUE(registry.KeyExists(Root::ClassesRoot, ".cur"));
    EXPECT_FALSE(registry.KeyExists(Root::ClassesRoot, ".ani"));

    // ClassesRoot is read-only: each kind of change fails, and the merged value stays.
    EXPECT_FALSE(registry.SetValue(Root::ClassesRoot, ".ani", "", Text("x")));
    EXPECT_FALSE(registry.CreateKey(Root::ClassesRoot, ".ani"));
    EXPECT_FALSE(registry.DeleteKey(Root::ClassesRoot, ".cur"));
    EXPECT_FALSE(registry.DeleteValue(Root::ClassesRoot, ".ico", ""));
    EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".ico", ""), Text("UserIcon"));
}

TEST_F(RegistryStore, AMachineHiveWithoutRightsKeepsItsValues)
{
    // Written by the fixture's registry, which has machine rights.
    ASSERT_TRUE(registry.SetValue(Root::LocalMachine, "Software\\Shell", "Icon", Text("old")));
    // This instance gets no machine rights: machine changes fail while reads and user-hive writes
    // work.
    Registry user{hives, false};
    EXPECT_FALSE(user.MachineWritable());
    EXPECT_FALSE(user.SetValue(Root::LocalMachine, "Software\\Shell", "Icon", Text("new")));
    EXPECT_FALSE(user.CreateKey(Root::LocalMachine, "Software\\New"));
    EXPECT_FALSE(user.DeleteValue(Root::LocalMachine, "Software\\Shell", "Icon"));
    EXPECT_EQ(user.QueryValue(Root::LocalMachine, "Software\\Shell", "Icon"), Text("old"));
    EXPECT_TRUE(user.SetValue(Root::CurrentUser, "Software\\Shell", "Icon", Text("mine")));
}

TEST_F(RegistryStore, AHiveThatDoesNotParseReadsEmptyAndIsNeverOverwritten)
{
    std::filesystem::create_directories(folder.Path() / "user");
    // The last quoted text never ends, so the hive cannot be parsed.
    const std::string damaged = "Glimworth registry hive 1\nkey \"Software\"\nvalue \"x\" string \"unterminated\n";
    folder.Write("user/registry.hive", damaged);
    // Reads see an empty hive, writes are refused, and the damaged text stays byte for byte.
    EXPECT_FALSE(registry.KeyExists(Root::CurrentUser, "Software"));
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "Software", "x"), std::nullopt);
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "y", Text("new")));
    EXPECT_FALSE(registry.CreateKey(Root::CurrentUser, "Other"));
    EXPECT_EQ(UserFile(), damaged);
}

TEST(RegistryHiveText, QuotedTextEscapesExactlyTwoHexDigitsOfEitherCase)
{
    const auto valueOf = [](const std::string& quoted) -> std::optional<std::string> {
        // Wraps one quoted text in a minimal hive, with a header and a root key, and returns the
        // parsed data, or nothing when parsing fails.
        const auto hive = ParseHive("Glimworth registry hive 1\nkey \"\"\nvalue \"v\" string \"" + quoted + "\"\n");
        if (!hive)
            return std::nullopt;
        return hive->Value("v")->Data;
    };
    // Decodes to 'a', NUL, 0x7F twice, 0xFF, a backslash, a quote and 'z': 8 bytes.
    EXPECT_EQ(valueOf("a\\x00\\x7f\\x7F\\xfF\\\\\\\"z"), std::string("a\0\x7F\x7F\xFF\\\"z", 8));
    // Refused: one hex digit, a non-hex digit, a sign, a space, an unknown escape, and a lone
    // backslash.
    for (const char* refused : {"\\x4", "\\xG1", "\\x-1", "\\x+1", "\\x 1", "\\q", "\\"})
        EXPECT_EQ(valueOf(refused), std::nullopt) << refused;
}

// A key path of the given depth, "k\k\...", its parts joined by the separator.
std::string DeepPath(std::size_t depth, const std::string& separator = "\\")
{
    // DeepPath(3) gives "k\k\k"; with the doubled separator it gives the same path as it is quoted
    // in hive text.
    std::string path = "k";
    for (std::size_t level = 1; level < depth; ++level)
        path += separator + "k";
    return path;
}

TEST_F(RegistryStore, AHiveTheStoreCouldNotHaveWrittenIsRefusedLikeADamagedOne)
{
    const std::string header = "Glimworth registry hive 1\nkey \"\"\n";
    std::string deep = header;
    // Keys for depths 1 through MaxKeyDepth + 1, each after its parent, so only the last is out of
    // range.
    for (std::size_t depth = 1; depth <= MaxKeyDepth + 1; ++depth)
        deep += "key \"" + DeepPath(depth, "\\\\") + "\"\n"; // a quoted backslash is doubled
    const struct {
        const char* Case;
        std::string Text;
    } texts[] = {
        {"a key before its parent", header + "key \"Software\\\\Classes\"\nkey \"Software\"\n"},
        {"a key one level too deep", deep},
        {"longer than a hive may be", header + "value \"\" string \"" + std::string(MaxHiveSize, 'x') + "\"\n"},
    };
    std::filesystem::create_directories(folder.Path() / "user");
    // Each text is refused for reading and writing, and its file stays as written.
    for (const auto& hive : texts) {
        folder.Write("user/registry.hive", hive.Text);
        EXPECT_FALSE(registry.KeyExists(Root::CurrentUser, "Software")) << hive.Case;
        EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "y", Text("new"))) << hive.Case;
        EXPECT_EQ(UserFile(), hive.Text) << hive.Case;
    }
    // Without its last line the deep hive is one the store writes.
    folder.Write("user/registry.hive", deep.substr(0, deep.rfind("key ")));
    EXPECT_TRUE(registry.KeyExists(Root::CurrentUser, DeepPath(MaxKeyDepth)));

    // A pipe has no size to go by: it is refused, not waited on.
    std::filesystem::remove(hives.UserFile);
    // A FIFO in place of the hive: reading it would wait for a writer, so both calls must fail at
    // once.
    ASSERT_EQ(::mkfifo(hives.UserFile.c_str(), 0600), 0);
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "", ""), std::nullopt);
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "y", Text("new")));
}

TEST_F(RegistryStore, RefusesChangesThatWouldMakeAHiveItCouldNotRead)
{
    // MaxKeyDepth is the deepest key that can be made; one level more is refused by both CreateKey
    // and SetValue.
    EXPECT_TRUE(registry.CreateKey(Root::CurrentUser, DeepPath(MaxKeyDepth)));
    EXPECT_FALSE(registry.CreateKey(Root::CurrentUser, DeepPath(MaxKeyDepth + 1)));
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, DeepPath(MaxKeyDepth + 1), "", Text("deep")));
    const std::string before = UserFile();
    // A value that would push the hive past MaxHiveSize is refused, and the file stays as it was.
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "big", Text(std::string(MaxHiveSize, 'x'))));
    EXPECT_EQ(UserFile(), before);
    EXPECT_TRUE(registry.KeyExists(Root::CurrentUser, DeepPath(MaxKeyDepth)));
}

TEST_F(RegistryStore, ReadingAMissingKeyCreatesNothingAndLeavesNoFileOpen)
{
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\A", "", Text("a")));
    const auto openFiles = [] {
        // Counts this process's open descriptors through /proc/self/fd; both counts include the
        // one the iteration itself opens.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
    };
    const auto before = openFiles();
    // Repeated 200 times, so a descriptor leaked by any of these reads would change the count. The
    // ClassesRoot query also reads the machine hive, which does not exist.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "Software\\B\\C", ""), std::nullopt);
        EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".ico", ""), std::nullopt);
    }
    EXPECT_EQ(openFiles(), before);
    // The lookups created neither the missing key nor the machine file.
    EXPECT_FALSE(registry.KeyExists(Root::CurrentUser, "Software\\B"));
    EXPECT_FALSE(std::filesystem::exists(hives.MachineFile));
}

// Runs body in a child process and returns its exit status.
template <typename Body>
pid_t RunChild(Body body)
{
    // The child leaves through _exit, which skips destructors and atexit handlers, so it cannot
    // remove the fixture's temporary folder or run test teardown in the parent's place.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    return child;
}

int ExitStatus(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which never equals the expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RegistryStore, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int PerProcess = 500;
    const auto writer = [this](const std::string& prefix) {
        return [this, prefix] {
            // Each child builds its own registry on the same files, without machine rights.
            Registry own{hives, false};
            bool all = true;
            for (int i = 0; i < PerProcess; ++i)
                all = own.SetValue(Root::CurrentUser, "Software\\Race", prefix + std::to_string(i),
                                   Text(prefix + " value " + std::to_string(i))) && all;
            return all;
        };
    };
    const pid_t first = RunChild(writer("a"));
    const pid_t second = RunChild(writer("b"));
    EXPECT_EQ(ExitStatus(first), 0);
    EXPECT_EQ(ExitStatus(second), 0);
    // All 1000 values from both children are present, so no write overwrote the other child's.
    for (const std::string prefix : {"a", "b"})
        for (int i = 0; i < PerProcess; ++i)
            ASSERT_EQ(registry.QueryValue(Root::CurrentUser, "Software\\Race", prefix + std::to_string(i)),
                      Text(prefix + " value " + std::to_string(i)))
                << prefix << i;
}

TEST_F(RegistryStore, AWriteCutHalfwayKeepsTheOldStore)
{
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\Kept", "", Text("old value")));
    const std::string before = UserFile();
    // The file-size limit stops the new file's write part of the way through.
    const pid_t child = RunChild([this, &before] {
        // Ignoring SIGXFSZ makes the limited write fail with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the old file's size plus 10 bytes, too little for a 4096-byte value, so the
        // new file's write stops partway.
        const rlimit limit{before.size() + 10, before.size() + 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child succeeds only if SetValue reports the failure.
        return !registry.SetValue(Root::CurrentUser, "Software\\Kept", "big", Text(std::string(4096, 'x')));
    });
    EXPECT_EQ(ExitStatus(child), 0) << "the cut write reports failure";
    EXPECT_EQ(UserFile(), before);
    EXPECT_EQ(registry.QueryValue(Root::CurrentUser, "Software\\Kept", ""), Text("old value"));
    // Only the hive itself and lock files may remain in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "user"))
        EXPECT_EQ(entry.path().extension(), entry.path().filename() == "registry.hive" ? ".hive" : ".lock")
            << "no half-written file stays behind: " << entry.path();
}

TEST(RegistryHives, FollowTheConfigurationFolderAndTheMachineVariable)
{
    TempFolder configuration;
    ::setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1);
    ::setenv("GLIMWORTH_MACHINE_REGISTRY", "/srv/machine", 1);
    // The setenv calls above changed the real environment; the user hive sits under
    // XDG_CONFIG_HOME in "Tarnwick", and the machine hive in the folder the variable names.
    RegistryHives hives = DefaultRegistryHives();
    EXPECT_EQ(hives.UserFile, configuration.File("Tarnwick/registry.hive"));
    EXPECT_EQ(hives.MachineFile, "/srv/machine/registry.hive");
    ::unsetenv("GLIMWORTH_MACHINE_REGISTRY");
    ::unsetenv("XDG_CONFIG_HOME");
    // Without the variable, the machine hive has a fixed default path.
    EXPECT_EQ(DefaultRegistryHives().MachineFile, "/var/lib/tarnwick/registry.hive");
}

// Without a home, or with one whose configuration folder cannot hold the
// hive, the user hive has no file; in the second case the folder it belongs
// in is named, and nothing is made.
TEST(RegistryHives, WithoutAHomeThatCanHoldItTheUserHiveHasNoFile)
{
    TempFolder account;
    // With no HOME, the account's home from the password database is used.
    EXPECT_EQ(DefaultRegistryHives(test::FakeUserEnvironment({}, account.Path().string())).UserFile,
              account.File(".config/Tarnwick/registry.hive"));
    // A relative XDG_CONFIG_HOME with no home gives no file.
    EXPECT_EQ(DefaultRegistryHives(test::FakeUserEnvironment({{"XDG_CONFIG_HOME", "conf"}}, "")).UserFile, "");
    const RegistryHives homeless = DefaultRegistryHives(test::FakeUserEnvironment({}, ""));
    EXPECT_EQ(homeless.UserFile, "");
    EXPECT_EQ(homeless.UnusableUserFolder, "");

    // A home below a plain file can never be created, so the folder is named as unusable, and the
    // tree shows nothing was made.
    const std::string home = test::HomeBelowAFile(account);
    const RegistryHives unusable = DefaultRegistryHives(test::FakeUserEnvironment({{"HOME", home}}, ""));
    EXPECT_EQ(unusable.UserFile, "");
    EXPECT_EQ(unusable.UnusableUserFolder, home + "/.config/Tarnwick");
    EXPECT_EQ(test::TreeOf(account), std::vector<std::string>{"a file"});
}

// Without a file the user's keys live in the registry object: every call
// sees them, ClassesRoot included, nothing is written anywhere, and the
// first change, only, calls the notice.
TEST(RegistryHives, AUserHiveWithoutAFileLivesInMemoryAndSaysSoOnce)
{
    TempFolder work;
    const auto previous = std::filesystem::current_path();
    // Working in a fresh current folder, so that a write to a relative or empty path would show up
    // there.
    std::filesystem::current_path(work.Path());
    const bool rootHiveBefore = std::filesystem::exists("/Tarnwick");
    Registry registry({"", work.File("machine/registry.hive")}, false);
    int notices = 0;
    registry.SetInMemoryNotice([&] { ++notices; });

    EXPECT_FALSE(registry.QueryValue(Root::CurrentUser, "Software\\Classes\\.ico", ""));
    EXPECT_FALSE(registry.DeleteValue(Root::CurrentUser, "Software", "missing"));
    // A failed delete is not a change and brings no notice.
    EXPECT_EQ(notices, 0) << "a change that does not happen keeps nothing to tell";
    ASSERT_TRUE(registry.SetValue(Root::CurrentUser, "Software\\Classes\\.ico", "", Text("Tarnwick.Glimworth.Icon")));
    // The first real change brings the notice; later changes bring no more.
    EXPECT_EQ(notices, 1);
    ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, "Software\\Classes\\.cur\\Shell"));
    // ClassesRoot sees the in-memory user keys, matched in any case.
    EXPECT_EQ(registry.QueryValue(Root::ClassesRoot, ".ICO", ""), Text("Tarnwick.Glimworth.Icon"));
    EXPECT_TRUE(registry.KeyExists(Root::ClassesRoot, ".cur\\shell"));
    EXPECT_FALSE(registry.DeleteKey(Root::CurrentUser, "Software\\Classes\\.cur")) << "it has a subkey";
    EXPECT_TRUE(registry.DeleteKey(Root::CurrentUser, "Software\\Classes\\.cur\\Shell"));
    // The size limit holds in memory too.
    EXPECT_FALSE(registry.SetValue(Root::CurrentUser, "Software", "huge", Text(std::string(MaxHiveSize, 'x'))));
    EXPECT_TRUE(registry.DeleteValue(Root::CurrentUser, "Software\\Classes\\.ico", ""));
    EXPECT_FALSE(registry.QueryValue(Root::CurrentUser, "Software\\Classes\\.ico", ""));
    EXPECT_EQ(notices, 1);

    EXPECT_TRUE(std::filesystem::is_empty(work.Path())) << "nothing below the current folder";
    EXPECT_EQ(std::filesystem::exists("/Tarnwick"), rootHiveBefore) << "nothing at the root";
    // A new registry object starts without the first one's in-memory keys.
    EXPECT_FALSE(Registry({"", work.File("machine/registry.hive")}, false).KeyExists(Root::CurrentUser, "Software"))
        << "another registry object does not share the keys";
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace glimworth::platform
