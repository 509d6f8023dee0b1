/*
 * Checks AtomicFile and WriteFileAtomically. Content goes to a separate file and replaces the
 * target only on Commit, so an abandoned or failed write leaves the old file and no leftover. It
 * also checks that the replacement keeps an existing file's mode, writes through a symbolic link
 * without replacing the link, and follows the umask for a new file. A write that cannot start
 * reports an error text.
 */
#include "platform/atomic_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace glimworth::platform {
namespace {

// Counts only the top-level entries, which is enough to show that no temporary file is left beside
// the target.
std::size_t CountFiles(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheTargetOnlyOnCommit)
{
    TempFolder folder;
    const auto target = folder.Write("icon.ico", "old");
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.Write("new "));
        ASSERT_TRUE(file.Write("content"));
        // Until Commit, the written text is invisible at the target.
        EXPECT_EQ(TempFolder::Read(target), "old");
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(TempFolder::Read(target), "new content");
    {
        // Destroyed without Commit: the target keeps the committed text, and the count of 1 shows
        // the half-written file is gone too.
        AtomicFile abandoned(target);
        abandoned.Write("half");
    }
    EXPECT_EQ(TempFolder::Read(target), "new content");
    EXPECT_EQ(CountFiles(folder.Path()), 1u);
}

TEST(AtomicFile, KeepsTheModeAndWritesThroughLinks)
{
    TempFolder folder;
    const auto target = folder.Write("real.xml", "old");
    ::chmod(target.c_str(), 0640);
    const auto link = folder.File("link.xml");
    std::filesystem::create_symlink(target, link);

    // Written through the link: the link must stay a link and the real file gets the text, or the
    // link would be replaced by a plain file.
    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempFolder::Read(target), "new");
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFile, NewFilesFollowTheUmask)
{
    TempFolder folder;
    // The umask is restored before any ASSERT, so a failing check cannot leave 022 set for later
    // tests.
    const mode_t previous = ::umask(022);
    const auto target = folder.File("settings.xml");
    const bool written = WriteFileAtomically(target, "new");
    ::umask(previous);
    ASSERT_TRUE(written);
    struct stat info {};
    ::stat(target.c_str(), &info);
    // The default 0666 masked by 022 gives 0644.
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "never writable by others";
}

TEST(AtomicFile, ReportsWhatPreventedTheWrite)
{
    TempFolder folder;
    // The parent folder does not exist, so the file is unusable from the start and every later
    // call fails.
    AtomicFile file(folder.File("missing/target"));
    EXPECT_FALSE(file.Good());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.ErrorText(), "No such file or directory");
    // A folder path is refused, and the folder is left with no temporary file.
    EXPECT_FALSE(WriteFileAtomically(folder.Path().string(), "x")) << "a folder is no file";
    EXPECT_EQ(CountFiles(folder.Path()), 0u);
}

} // namespace
} // namespace glimworth::platform
