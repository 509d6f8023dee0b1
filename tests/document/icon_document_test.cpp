/*
 * Tests IconDocument's image bookkeeping. A new document has no images, with LastIcon at -1, yet
 * it keeps one default slab and counts as saved. Added images become current, adding stops at
 * MaxImages, and deleting shifts later images down.
 */
#include <gtest/gtest.h>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

TEST(IconDocument, StartsWithoutImagesButWithOneSlab)
{
    IconDocument document;
    EXPECT_EQ(document.LastIcon, -1);
    ASSERT_EQ(document.IconPixels.size(), 1u);
    EXPECT_EQ(document.Info(0), IconImageInfo());
    EXPECT_TRUE(document.Saved);
    EXPECT_FALSE(document.FileNamed);
}

TEST(IconDocument, AddImageKeepsHeightFirstAndFillsTransparent)
{
    IconDocument document;
    document.ClearImages();
    // AddImage takes the last x and y indexes, then the depth and the compressed flag. So (15, 31)
    // makes a 16 by 32 image whose cells start as transparent colour with transparency 0.
    ASSERT_TRUE(document.AddImage(15, 31, 32, -1));
    EXPECT_EQ(document.LastIcon, 0);
    EXPECT_EQ(document.CurrentIcon, 0);
    const IconImageInfo& info = document.Info(0);
    EXPECT_EQ(info.MaxX, 15);
    EXPECT_EQ(info.MaxY, 31);
    EXPECT_EQ(info.Width(), 16);
    EXPECT_EQ(info.Height(), 32);
    EXPECT_EQ(info.Compressed, 0) << "-1 leaves the field unset";
    EXPECT_EQ(document.Pixel(0, 15, 31, 0), TransparentColor);
    EXPECT_EQ(document.Pixel(0, 15, 31, 1), 0);

    ASSERT_TRUE(document.AddImage(255, 255, 32, 1));
    EXPECT_EQ(document.Info(1).Compressed, 1);
    EXPECT_EQ(document.CurrentIcon, 1);
}

TEST(IconDocument, RefusesTheHundredAndSeventySixthImage)
{
    IconDocument document;
    for (int i = 0; i < IconDocument::MaxImages; ++i)
        ASSERT_TRUE(document.AddImage(0, 0, 1, 0));
    EXPECT_TRUE(document.IsFull());
    // Once the document is full, AddImage returns false and LastIcon stays at MaxImages - 1.
    EXPECT_FALSE(document.AddImage(0, 0, 1, 0));
    EXPECT_EQ(document.LastIcon, IconDocument::MaxImages - 1);
}

TEST(IconDocument, DeleteImageMovesLaterImagesDown)
{
    IconDocument document;
    for (int16_t depth : {1, 4, 8})
        document.AddImage(0, 0, depth, 0);
    document.Pixel(2, 0, 0, 0) = RGB(1, 2, 3);

    // Deleting image 1 moves image 2, with its depth of 8 and its pixels, down to index 1, and the
    // current index follows to the new last image.
    document.DeleteImage(1);
    EXPECT_EQ(document.LastIcon, 1);
    EXPECT_EQ(document.CurrentIcon, 1);
    EXPECT_EQ(document.Info(1).BitDepth, 8);
    EXPECT_EQ(document.Pixel(1, 0, 0, 0), RGB(1, 2, 3));

    document.DeleteImage(9); // past the end: the last image goes
    EXPECT_EQ(document.LastIcon, 0);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_EQ(document.Info(0).BitDepth, 1);

    // A negative index deletes nothing.
    document.DeleteImage(-1);
    EXPECT_EQ(document.LastIcon, 0);
}
