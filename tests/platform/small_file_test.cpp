/*
 * Checks that ReadSmallFile returns a regular file's bytes, a zero byte included, when its size is
 * within the limit, and otherwise returns no value and sets the error code for each kind of path
 * it refuses.
 */
#include "platform/small_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace glimworth::platform {
namespace {

TEST(SmallFile, ReadsARegularFileUpToTheLimitOnly)
{
    TempFolder folder;
    // The literal is split after \0 so the following 5 is not read as part of an octal escape, and
    // the length of 10 keeps the zero byte in the string.
    const std::string file = folder.Write("ten", std::string("0123\0""56789", 10));
    std::error_code error;
    EXPECT_EQ(ReadSmallFile(file, 10, error), std::string("0123\0""56789", 10));
    EXPECT_FALSE(error);
    EXPECT_EQ(ReadSmallFile(folder.Write("empty", ""), 0, error), "");

    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0); // never waited on
    // The 10-byte file passes with a limit of 10 but fails with 9, so the limit is an inclusive
    // maximum size. A FIFO and /dev/zero are refused as not regular, and /proc/self/mem is
    // expected to open and then fail when read.
    const struct {
        std::string Path;
        std::uintmax_t Limit;
        std::errc Error;
    } refused[] = {
        {file, 9, std::errc::file_too_large},
        {folder.File("gone"), 10, std::errc::no_such_file_or_directory},
        {folder.File(""), 10, std::errc::is_a_directory},
        {folder.File("pipe"), 10, std::errc::invalid_argument},
        {"/dev/zero", 10, std::errc::invalid_argument},
        {"/proc/self/mem", 10, std::errc::io_error}, // opens, and fails when read
    };
    for (const auto& file : refused) {
        EXPECT_EQ(ReadSmallFile(file.Path, file.Limit, error), std::nullopt) << file.Path;
        EXPECT_EQ(error, std::make_error_code(file.Error)) << file.Path;
    }
}

} // namespace
} // namespace glimworth::platform
