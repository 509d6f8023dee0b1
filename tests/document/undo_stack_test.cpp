#include <gtest/gtest.h>

#include "glimworth/document/undo_stack.h"

using namespace glimworth;

namespace {
PixelSlab Marked(int32_t mark)
{
    PixelSlab slab;
    slab.at(0, 0, 0) = mark;
    return slab;
}
} // namespace

TEST(SnapshotStack, KeepsTheNewestTwentyNewestFirst)
{
    SnapshotStack stack;
    EXPECT_EQ(stack.Level(), -1);
    for (int mark = 1; mark <= 25; ++mark)
        stack.Push(Marked(mark));
    EXPECT_EQ(stack.Level(), 19);
    EXPECT_EQ(stack.Newest().at(0, 0, 0), 25);

    PixelSlab slab;
    for (int expected = 25; expected >= 6; --expected) {
        ASSERT_TRUE(stack.Pop(slab));
        EXPECT_EQ(slab.at(0, 0, 0), expected);
    }
    EXPECT_EQ(stack.Level(), -1);
    EXPECT_FALSE(stack.Pop(slab)) << "the five oldest were dropped";
}
