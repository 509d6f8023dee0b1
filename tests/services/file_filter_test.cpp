/*
 * Checks ConvertFileFilter, which turns bar-separated description and pattern pairs into one name
 * filter per pair. Patterns are split at semicolons, *.* becomes *, and a trailing description
 * with no patterns is dropped.
 */
#include "glimworth/services/file_filter.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(FileFilter, BecomesOneNameFilterPerPair)
{
    EXPECT_EQ(ConvertFileFilter("Icon Files (*.ico)|*.ico|Cursors|*.cur;*.ani|All Files (*.*)|*.*"),
              (std::vector<std::string>{"Icon Files (*.ico)", "Cursors (*.cur *.ani)", "All Files (*)"}));
    // The space after the semicolon does not survive into the result.
    EXPECT_EQ(ConvertFileFilter("Pictures (*.bmp;*.png)|*.bmp; *.png"),
              std::vector<std::string>{"Pictures (*.bmp *.png)"});
    EXPECT_EQ(ConvertFileFilter("Icons|*.ico|Dangling"), std::vector<std::string>{"Icons (*.ico)"});
    EXPECT_TRUE(ConvertFileFilter("").empty());
}

} // namespace
} // namespace glimworth
