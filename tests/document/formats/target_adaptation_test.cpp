/*
 * Checks the two target adaptations. The animated-cursor form returns a copy in which every image
 * is 32 by 32 at the first image's depth, and it leaves the document as it was. The cursor form
 * keeps the first image alone. The shared fixture pairs a 16 by 16 4-bit image with a 48 by 48
 * 24-bit one, so one image must grow and the other shrink.
 */
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/document/formats/target_adaptation.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;

namespace {
IconDocument TwoImages()
{
    IconDocument document;
    document.ClearImages();
    document.AddImage(15, 15, 4, 0);
    document.AddImage(47, 47, 24, 0);
    // Fills 256 by 256 cells of each slab, not just each image's own area, so a grown image that
    // copied leftover cells would show red at (16, 0) instead of transparency.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            document.Pixel(0, x, y, PixelSlab::ColourPlane) = RGB(250, 5, 5); // stale beyond 16 x 16 too
            document.Pixel(1, x, y, PixelSlab::ColourPlane) = RGB(30, 200, 90);
        }
    document.CurrentIcon = 0;
    return document;
}
} // namespace

TEST(TargetAdaptation, AnimatedCursorFormIs32By32AtTheFirstDepth)
{
    const IconDocument document = TwoImages();
    const IconDocument adapted = AdaptedForAnimatedCursor(document);

    ASSERT_EQ(adapted.LastIcon, 1);
    EXPECT_EQ(adapted.CurrentIcon, 1) << "the last image is current";
    for (int image : {0, 1}) {
        EXPECT_EQ(adapted.Info(image).MaxX, 31);
        EXPECT_EQ(adapted.Info(image).MaxY, 31);
        // The second image was 24-bit, yet it takes the first image's depth of 4.
        EXPECT_EQ(adapted.Info(image).BitDepth, 4);
    }
    EXPECT_EQ(adapted.Pixel(0, 15, 15, PixelSlab::ColourPlane), RGB(255, 0, 0)) << "reduced to the 16 colours";
    EXPECT_EQ(adapted.Pixel(0, 16, 0, PixelSlab::ColourPlane), TransparentColor) << "grown cells are transparent";
    EXPECT_EQ(adapted.Pixel(0, 31, 31, PixelSlab::ColourPlane), TransparentColor);
    EXPECT_EQ(adapted.Pixel(1, 31, 31, PixelSlab::ColourPlane), GetNearest16Color(RGB(30, 200, 90)))
        << "a larger image keeps its top-left cells";

    EXPECT_EQ(document.Info(1).MaxX, 47) << "the document itself is untouched";
}

TEST(TargetAdaptation, TrueColourAnimatedCursorKeepsColoursButMakesTransparencyOneBit)
{
    IconDocument document;
    document.ClearImages();
    document.AddImage(31, 31, 24, 0);
    document.Pixel(0, 0, 0, PixelSlab::ColourPlane) = RGB(1, 2, 3);
    document.Pixel(0, 1, 0, PixelSlab::ColourPlane) = RGB(1, 2, 3);
    document.Pixel(0, 1, 0, PixelSlab::TransparencyPlane) = 200;
    const IconDocument adapted = AdaptedForAnimatedCursor(document);
    EXPECT_EQ(adapted.Pixel(0, 0, 0, PixelSlab::ColourPlane), RGB(1, 2, 3));
    // Transparency 200 turns the cell fully transparent, while the cell with transparency 0 keeps
    // its true colour because the 24-bit depth needs no colour reduction.
    EXPECT_EQ(adapted.Pixel(0, 1, 0, PixelSlab::ColourPlane), TransparentColor);
    EXPECT_EQ(adapted.Pixel(0, 1, 0, PixelSlab::TransparencyPlane), 0);
}

TEST(TargetAdaptation, CursorFormIsTheFirstImageAlone)
{
    IconDocument document = TwoImages();
    // Making the second image current changes nothing: only image 0 is kept, its info and pixels
    // matching the source exactly.
    document.CurrentIcon = 1;
    const IconDocument adapted = AdaptedForCursor(document);
    ASSERT_EQ(adapted.LastIcon, 0);
    EXPECT_EQ(adapted.CurrentIcon, 0);
    EXPECT_EQ(adapted.Info(0), document.Info(0));
    EXPECT_EQ(adapted.IconPixels[0], document.IconPixels[0]);
}
