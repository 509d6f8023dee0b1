/*
 * Tests SnapshotStack, a ring of Capacity snapshots. Push copies an image's rectangle up to the
 * given last indices into a slot, Pop copies the newest back, and Level is the index of the
 * newest, -1 when empty. Pushes past capacity drop the oldest, and slots are reused in place.
 */
#include <gtest/gtest.h>

#include "glimworth/document/undo_stack.h"

using namespace glimworth;

namespace {
// Tags cell (0,0,0) so each popped snapshot can be told from the others.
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
        stack.Push(Marked(mark), 0, 0);
    // 25 pushes into twenty slots: the five oldest, marks 1 to 5, are gone, so the level stays at
    // 19.
    EXPECT_EQ(stack.Level(), 19);
    EXPECT_EQ(stack.Newest().at(0, 0, 0), 25);

    PixelSlab slab;
    for (int expected = 25; expected >= 6; --expected) {
        ASSERT_TRUE(stack.Pop(slab, 0, 0));
        EXPECT_EQ(slab.at(0, 0, 0), expected);
    }
    EXPECT_EQ(stack.Level(), -1);
    EXPECT_FALSE(stack.Pop(slab, 0, 0)) << "the five oldest were dropped";
}

TEST(SnapshotStack, FortyPushesKeepTheTwentyNewestAndPopsAndPushesInterleave)
{
    SnapshotStack stack;
    for (int mark = 1; mark <= 40; ++mark)
        stack.Push(Marked(mark), 0, 0);
    PixelSlab slab;
    ASSERT_TRUE(stack.Pop(slab, 0, 0));
    ASSERT_TRUE(stack.Pop(slab, 0, 0));
    EXPECT_EQ(slab.at(0, 0, 0), 39);
    stack.Push(Marked(100), 0, 0);
    // Two pops bring the level from 19 to 17, and pushing 100 makes it 18, above the still-kept 38
    // and 37.
    EXPECT_EQ(stack.Level(), 18);
    for (int expected : {100, 38, 37})
        ASSERT_TRUE(stack.Pop(slab, 0, 0) && slab.at(0, 0, 0) == expected) << expected;
}

TEST(SnapshotStack, CopiesOnlyTheImagesRectangleIntoReusedBuffers)
{
    SnapshotStack stack;
    PixelSlab image;
    // Fills the whole slab, plane 0 with 7 and plane 1 with 9, so copied cells can be told from
    // the restore target's -1.
    image.fillRect(PixelSlab::Side - 1, PixelSlab::Side - 1, 7, 9);
    for (int i = 0; i < SnapshotStack::Capacity; ++i)
        stack.Push(image, 15, 15);
    const PixelBuffer* firstSlot = &stack.Newest();
    stack.Push(image, 15, 15);
    stack.Push(image, 15, 15);
    EXPECT_EQ(stack.Newest().MaxX(), 15);
    EXPECT_EQ(stack.Newest().at(15, 15, 1), 9);

    PixelSlab restored;
    restored.fillRect(PixelSlab::Side - 1, PixelSlab::Side - 1, -1, 0);
    ASSERT_TRUE(stack.Pop(restored, 15, 15));
    EXPECT_EQ(restored.at(15, 15, 0), 7);
    EXPECT_EQ(restored.at(16, 0, 0), -1) << "cells outside the image keep their values";
    EXPECT_EQ(restored.at(0, 16, 0), -1);

    // Twenty pushes later the same slot is the newest again, in the same memory.
    for (int i = 0; i < SnapshotStack::Capacity; ++i)
        stack.Push(image, 15, 15);
    for (int i = 0; i < SnapshotStack::Capacity - 1; ++i)
        stack.Push(image, 15, 15);
    // Net moves since firstSlot was taken are +2 −1 +20 +19 = 40 pushes, two full turns of the
    // ring, so the newest is that slot again.
    EXPECT_EQ(&stack.Newest(), firstSlot) << "a full ring reuses its buffers";
}
