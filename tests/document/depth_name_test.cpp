/*
 * Checks the name GetDepthName gives each of the five supported bit depths, and that 16 and 0 get
 * an empty string.
 */
#include <gtest/gtest.h>

#include "glimworth/document/depth_name.h"

using namespace glimworth;

TEST(GetDepthName, NamesTheFiveDepthsAndNothingElse)
{
    const std::pair<int, const char*> cases[] = {{1, "Monochrome"}, {4, "16 Colors"}, {8, "256 Colors"},
                                                 {24, "True Color"}, {32, "Alpha"},     {16, ""},
                                                 {0, ""}};
    for (const auto& [depth, name] : cases)
        EXPECT_EQ(GetDepthName(depth), name) << depth;
}
