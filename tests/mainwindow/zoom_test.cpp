/*
 * Checks the zoom helpers. CheckPixelSize lowers a requested pixel size so that a document's image
 * stays near the canvas limit, and keeps the request when there is no image. FitPixelSize and
 * ClampPixelSize turn a window size and an image size into a pixel size. CanvasScrollPosition maps
 * a scroll bar value to a canvas offset.
 */
#include <gtest/gtest.h>

#include "glimworth/mainwindow/zoom.h"

using namespace glimworth;

namespace {
// Takes full pixel sizes and hands AddImage each size less one, so the 256 x 256 case passes 255
// and 255.
IconDocument OneImage(int width, int height)
{
    IconDocument document;
    document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), 32, 0);
    return document;
}
} // namespace

TEST(CheckPixelSize, KeepsLargeImagesNearTheCanvasLimit)
{
    struct Case {
        int width, height, zoom, expected;
    };
    const Case cases[] = {
        {256, 256, 32, 3}, {48, 48, 32, 16}, {32, 32, 32, 24}, {16, 16, 32, 32},
        {17, 17, 48, 48},  // the last index is tested: 16 x 48 = 768 passes, the canvas is 816
        {16, 256, 48, 3},  // the height lowers it, the width then keeps it
        {256, 16, 48, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPixelSize(OneImage(c.width, c.height), static_cast<int16_t>(c.zoom)), c.expected)
            << c.width << " x " << c.height << " at " << c.zoom;
}

TEST(CheckPixelSize, LeavesTheZoomWithoutAnImage)
{
    IconDocument document;
    // With every image cleared there is nothing to limit, so the requested 48 comes back as it is.
    document.ClearImages();
    EXPECT_EQ(CheckPixelSize(document, 48), 48);
}

TEST(Zoom, FitAndClamp)
{
    EXPECT_EQ(FitPixelSize(600, 400, 32, 32), 11);
    EXPECT_EQ(FitPixelSize(1200, 900, 16, 16), 54);
    EXPECT_EQ(FitPixelSize(500, 300, 256, 256), 1);
    EXPECT_EQ(FitPixelSize(20, 20, 16, 16), 0) << "the fraction goes toward zero";
    // The clamp holds pixel sizes between 1 and 48: 0 rises to 1, 54 falls to 48, and 7 stays.
    EXPECT_EQ(ClampPixelSize(0), 1);
    EXPECT_EQ(ClampPixelSize(54), 48);
    EXPECT_EQ(ClampPixelSize(7), 7);
}

TEST(Zoom, ScrollBarValueMovesTheCanvasFourPixelsAStep)
{
    // Value 0 gives 4, and each step takes 4 more away: 4 - 3 x 4 = -8.
    EXPECT_EQ(CanvasScrollPosition(0), 4);
    EXPECT_EQ(CanvasScrollPosition(3), -8);
}
