/*
 * Checks how an icon location text splits into a file and an index, how the two are joined back,
 * and which texts count as whole numbers.
 */
#include "glimworthicons/icon_location.h"

#include <gtest/gtest.h>

namespace glimworth::icons {
namespace {

// The split happens only at the last comma, and only when what follows it reads as a whole number.
// Otherwise the whole text is the file and the index is 0. For example, "lib.dll,1.5" stays whole,
// while "lib.dll, 5 " gives file "lib.dll" and index 5.
TEST(IconLocation, SplitsAtTheLastCommaBeforeAWholeNumber)
{
    const struct {
        const char* Location;
        const char* File;
        int64_t Index;
    } cases[] = {
        {"shell32.dll,8", "shell32.dll", 8},
        {"/icons/a,b/disk.ico,0", "/icons/a,b/disk.ico", 0},
        {"/icons/a,b/disk.ico", "/icons/a,b/disk.ico", 0},
        {"lib.dll,-3", "lib.dll", -3},
        {"lib.dll, 5 ", "lib.dll", 5},
        {"lib.dll,1.5", "lib.dll,1.5", 0},
        {"lib.dll,", "lib.dll,", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const IconLocation parsed = ParseIconLocation(c.Location);
        EXPECT_EQ(parsed.File, c.File) << c.Location;
        EXPECT_EQ(parsed.Index, c.Index) << c.Location;
    }
    EXPECT_EQ(FormatIconLocation({"/icons/a,b/disk.ico", 5}), "/icons/a,b/disk.ico,5");
}

TEST(IconLocation, ReadsOnlyWholeNumbers)
{
    EXPECT_EQ(WholeNumber(" 32 "), 32);
    EXPECT_EQ(WholeNumber("+7"), 7);
    EXPECT_EQ(WholeNumber("-1"), -1);
    // Spaces around the number and one leading sign are allowed. Fractions, exponents, units, two
    // signs and a value beyond the int64_t range are all refused.
    for (const char* text : {"", "  ", "32.0", "3e2", "big", "32px", "+-3", "99999999999999999999"})
        EXPECT_FALSE(WholeNumber(text)) << '"' << text << '"';
}

} // namespace
} // namespace glimworth::icons
