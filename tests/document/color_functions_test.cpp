/*
 * Checks the colour helpers on plain numbers: BlendColors with its weight pushed into range and
 * its result with the special colours, InvertColor on each channel, and GetDepthName for the named
 * depths and others.
 */
#include <gtest/gtest.h>

#include "glimworth/document/color_functions.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/document/special_colors.h"

using namespace glimworth;

TEST(BlendColors, MovesTowardTheSecondColourByWeight)
{
    const int32_t black = RGB(0, 0, 0);
    const int32_t white = RGB(255, 255, 255);
    // Weight 128 moves about halfway, to 128 on each channel.
    EXPECT_EQ(BlendColors(black, white, 128), RGB(128, 128, 128));
    EXPECT_EQ(BlendColors(black, white, 1), black) << "a weight of 1 counts as 0";
    EXPECT_EQ(BlendColors(black, white, 300), white) << "weights above 255 count as 255";
    EXPECT_EQ(BlendColors(white, black, -5), white);
    // At weight 128, blending toward either special colour yields 0 rather than a mix.
    EXPECT_EQ(BlendColors(RGB(10, 20, 30), TransparentColor, 128), 0);
    EXPECT_EQ(BlendColors(RGB(10, 20, 30), InverseColor, 128), 0);
}

TEST(InvertColor, TurnsEachChannel)
{
    // Each channel becomes 255 minus itself: 240 gives 15, 128 gives 127.
    EXPECT_EQ(InvertColor(RGB(240, 240, 240)), RGB(15, 15, 15));
    EXPECT_EQ(InvertColor(RGB(0, 128, 255)), RGB(255, 127, 0));
}

TEST(GetDepthName, NamesTheFiveDepthsAndNothingElse)
{
    // 16 and 0 are depths with no name and must give the empty string.
    const std::pair<int, const char*> cases[] = {{1, "Monochrome"}, {4, "16 Colors"}, {8, "256 Colors"},
                                                 {24, "True Color"}, {32, "Alpha"},     {16, ""},
                                                 {0, ""}};
    for (const auto& [depth, name] : cases)
        EXPECT_EQ(GetDepthName(depth), name) << depth;
}
