/*
 * Tests the colour-key and crop helpers of the wizards: CloseColor's per-channel similarity rule,
 * how PaintPictureView draws a picture with or without a key over a checkerboard or white
 * background, how LimitCrop pulls a typed crop rectangle back inside the picture, and how
 * HoverZone and DragCrop turn pointer positions into an edge or move drag.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/wizards/colour_key.h"
#include "glimworth/wizards/crop_rectangle.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

TEST(CloseColor, ChannelsMustDifferByLessThanTheSimilarity)
{
    const int32_t mask = RGB(10, 20, 30);
    struct Case {
        int32_t color;
        int similarity;
        bool close;
    };
    // RGB(19, 29, 39) is 9 away from the mask in each channel, under 10, so it is close; RGB(20,
    // 20, 30) is 10 away in red, not less than 10, so it is not; at similarity 0 even the mask
    // itself is not close.
    for (const Case& c : {Case{RGB(19, 29, 39), 10, true}, Case{RGB(20, 20, 30), 10, false}, Case{RGB(1, 11, 21), 10, true},
                          Case{RGB(0, 20, 30), 10, false}, Case{mask, 1, true}, Case{RGB(11, 20, 30), 1, false},
                          Case{mask, 0, false}}) {
        EXPECT_EQ(CloseColor(mask, c.color, c.similarity), c.close) << c.color << " at " << c.similarity;
        // Each case runs with the arguments swapped too, so the result must not depend on which
        // colour is the mask.
        EXPECT_EQ(CloseColor(c.color, mask, c.similarity), c.close);
    }
    // Special colours count by their low bytes: TransparentColor is 248, 255, 255.
    EXPECT_TRUE(CloseColor(TransparentColor, RGB(250, 255, 255), 3));
}

TEST(PictureView, ShowsTheKeyOverTheBackground)
{
    const int32_t mask = RGB(255, 0, 255);
    // Column 0 is transparent, column 1 holds the key colour, and the rest is black: opaque on row
    // 0 and at transparency 128 on row 1.
    const PixelBuffer picture = MakeBuffer(20, 2, [&](int x, int y) {
        if (x == 0)
            return Cell{TransparentColor, 0};
        if (x == 1)
            return Cell{mask, 0};
        return y == 0 ? Cell{RGB(0, 0, 0), 0} : Cell{RGB(0, 0, 0), 128};
    });
    ColourKey key;
    key.Color = mask;
    const WorkSurface grid = PaintPictureView(picture, &key, ViewBackground::Checkerboard);
    EXPECT_EQ(grid.Point(0, 0), DrawingState::GridColor1) << "transparent cells never drawn";
    EXPECT_EQ(grid.Point(1, 0), DrawingState::GridColor1) << "keyed out";
    EXPECT_EQ(grid.Point(8, 0), RGB(0, 0, 0));
    EXPECT_EQ(grid.Point(9, 1), RGB(101, 101, 101)) << "blended toward the second grid colour";
    EXPECT_EQ(grid.Point(17, 1), RGB(128, 128, 128)) << "blended toward white";

    // The default similarity must be above 0 for the keyed-out cell at (1, 0) above; setting it to
    // 0 brings the key colour back.
    key.Similarity = 0;
    const WorkSurface white = PaintPictureView(picture, &key, ViewBackground::White);
    EXPECT_EQ(white.Point(1, 0), mask) << "similarity 0 keys out nothing";
    EXPECT_EQ(white.Point(0, 0), RGB(255, 255, 255));
    // A null key keys out nothing either.
    EXPECT_EQ(PaintPictureView(picture, nullptr, ViewBackground::White).Point(1, 0), mask);
}

TEST(CropRectangle, ReleaseLimitsTheOutline)
{
    struct Case {
        CropRect typed;
        CropRect limited;
    };
    for (const Case& c : {
             // On a 100 x 80 picture: width 110 is cut to 100, width 2 grows to 4, left 90 with
             // width 50 moves back to 50 so the right edge stays at 100, and negative corners go
             // to 0.
             Case{{0, 0, 110, 80}, {0, 0, 100, 80}},   // dragged past the right edge
             Case{{0, 0, 2, 80}, {0, 0, 4, 80}},       // too narrow
             Case{{90, 0, 50, 80}, {50, 0, 50, 80}},   // left typed past the picture
             Case{{-3, -1, 20, 20}, {0, 0, 20, 20}},   // moved beyond the top-left
             Case{{0, 0, 500, 500}, {0, 0, 100, 80}},  // 500 typed
         })
        EXPECT_EQ(LimitCrop(c.typed, 100, 80), c.limited);
}

TEST(CropRectangle, HoverArmsAnEdgeAndDragsFollowThePointer)
{
    // Positions are inside a 50 x 40 outline: 3.9 from the left and 47 of 50 still arm a side
    // edge, and the side edges are checked before top and bottom.
    EXPECT_EQ(HoverZone(0, 10, 50, 40), CropDrag::LeftEdge);
    EXPECT_EQ(HoverZone(3.9, 10, 50, 40), CropDrag::LeftEdge);
    EXPECT_EQ(HoverZone(1, 1, 50, 40), CropDrag::LeftEdge) << "the side edge wins at a corner";
    EXPECT_EQ(HoverZone(47, 10, 50, 40), CropDrag::RightEdge);
    EXPECT_EQ(HoverZone(20, 2, 50, 40), CropDrag::TopEdge);
    EXPECT_EQ(HoverZone(20, 37, 50, 40), CropDrag::BottomEdge);
    EXPECT_EQ(HoverZone(20, 20, 50, 40), CropDrag::Move);

    const CropRect start{10, 10, 50, 40};
    // Arguments are the start rectangle, the drag, then the pointer's first and last positions:
    // Move shifts by (5, -3); LeftEdge moves left by 5 and cuts width by 5, so the right edge
    // stays at 60; TopEdge moves up by 5 and adds 5 to the height.
    EXPECT_EQ(DragCrop(start, CropDrag::Move, 20, 20, 25, 17), (CropRect{15, 7, 50, 40}));
    EXPECT_EQ(DragCrop(start, CropDrag::LeftEdge, 1, 5, 6, 5), (CropRect{16, 10, 44, 40}));
    EXPECT_EQ(DragCrop(start, CropDrag::RightEdge, 48, 5, 58, 5), (CropRect{10, 10, 60, 40}));
    EXPECT_EQ(DragCrop(start, CropDrag::TopEdge, 5, 1, 5, -4), (CropRect{10, 6, 50, 44}));
    EXPECT_EQ(DragCrop(start, CropDrag::BottomEdge, 5, 38, 5, 30), (CropRect{10, 10, 50, 32}));
}

} // namespace
