/*
 * Checks the text rules of the selection size and rotate dialogs. It covers which typed sizes and
 * angles are accepted, what last index a size gives, and how percent and pixel values convert.
 * Each case passes a string exactly as it would be typed into a box.
 */
#include <gtest/gtest.h>

#include "glimworth/dialogs/selection_size_rules.h"
#include "glimworth/services/format_request.h"

using namespace glimworth;

TEST(SelectionSizeRules, ResizeValuesAreWholeNumbersFromOneTo500)
{
    // 0.6 and 500.5 pass while 0.5 and 500.6 fail, so a fraction is judged by the whole number it
    // rounds to; surrounding spaces are allowed.
    for (const char* accepted : {"1", "500", "0.6", "500.5", " 42 ", "12.7"})
        EXPECT_TRUE(IsResizeValue(accepted)) << accepted;
    for (const char* refused : {"0", "501", "0.5", "500.6", "-3", "abc", "", "1e9"})
        EXPECT_FALSE(IsResizeValue(refused)) << refused;
}

TEST(SelectionSizeRules, NewLastIndexes)
{
    struct Case {
        const char* Text;
        bool Percent;
        int Cells;
        int16_t Last;
    };
    // The last index is one less than the kept cell count: 50 percent of 32 is 16 cells, last 15;
    // 33 percent is 10.56, kept as 10, last 9; 12.7 pixels keep 12, last 11. The smallest result
    // stays at 1 and the largest stops at INT16_MAX.
    for (const Case& c : {Case{"100", true, 32, 31}, Case{"50", true, 32, 15}, Case{"33", true, 32, 9},
                          Case{"1", true, 32, 1}, Case{"500", false, 32, 499}, Case{"500", true, 256, 1279},
                          Case{"12.7", false, 8, 11}, Case{"1", false, 8, 1}, Case{"500", true, 32767, INT16_MAX}})
        EXPECT_EQ(ResizedLastIndex(c.Text, c.Percent, c.Cells), c.Last) << c.Text << " of " << c.Cells;
}

TEST(SelectionSizeRules, UnitsConvertBothWays)
{
    EXPECT_EQ(PercentToPixels("100", 32), 32);
    EXPECT_EQ(PixelsToPercent("32", 32), 100);
    // 33 percent of 10 gives 3, and 7 pixels of a 3-pixel side give 233 percent, fractions
    // dropped; text that is no number converts to 0.
    EXPECT_EQ(PercentToPixels("33", 10), 3);
    EXPECT_EQ(PixelsToPercent("7", 3), 233);
    EXPECT_EQ(PercentToPixels("letters", 10), 0);
}

TEST(SelectionSizeRules, AnglesFromZeroTo359)
{
    // Fractions inside the range are kept, but 0, 360 and anything past 359 give NoRotation.
    // IsRotateAngle still accepts a typed 0.
    const std::pair<const char*, double> cases[] = {
        {"45", 45}, {"359", 359}, {"45.5", 45.5}, {"0", DialogResults::NoRotation}, {"360", DialogResults::NoRotation},
        {"-1", DialogResults::NoRotation}, {"359.4", DialogResults::NoRotation}, {"", DialogResults::NoRotation},
        {"abc", DialogResults::NoRotation}};
    for (const auto& [text, angle] : cases)
        EXPECT_EQ(RotateAngleFor(text), angle) << text;
    EXPECT_TRUE(IsRotateAngle("0"));
    EXPECT_FALSE(IsRotateAngle("360"));
}
