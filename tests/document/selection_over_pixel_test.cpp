/*
 * Checks SelectionOverPixel, which gives the value shown where a selection cell lies over an image
 * cell, against a table in which the first matching rule decides. Special selection colours, the
 * back colour and the opaque flag each pick a case.
 */
#include <gtest/gtest.h>

#include "glimworth/document/selection_over_pixel.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

TEST(SelectionOverPixel, FollowsTheFirstMatchingRule)
{
    const PixelValue image{RGB(0, 0, 255), 100};
    const int32_t back = RGB(255, 255, 255);
    struct Case {
        PixelValue image, selection;
        bool opaque;
        PixelValue expected;
    };
    // In the graded case the selection's transparency of 228 exceeds the image's 100 by 128, so
    // red moves about halfway toward the image's blue and takes the image's transparency of 100.
    const Case cases[] = {
        {image, {EmptyColor, 0}, false, image},
        {image, {InverseColor, 5}, true, {InverseColor, 5}},
        {image, {TransparentColor, 0}, true, image},
        {image, {back, 0}, true, image},
        {{TransparentColor, 0}, {RGB(1, 2, 3), 7}, true, {RGB(1, 2, 3), 7}},
        {{InverseColor, 0}, {RGB(1, 2, 3), 7}, true, {InverseColor, 0}},
        // more opaque than the image: its own colour, the smaller transparency
        {image, {RGB(255, 0, 0), 0}, true, {RGB(255, 0, 0), 0}},
        // more transparent: pulled toward the image by the difference
        {image, {RGB(255, 0, 0), 100 + 128}, true, {RGB(127, 0, 128), 100}},
        {image, {TransparentColor, 0}, false, {TransparentColor, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionOverPixel(c.image, c.selection, c.opaque, back), c.expected)
            << c.selection.Color << " over " << c.image.Color;
}
