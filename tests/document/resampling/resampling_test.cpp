/*
 * Tests the resampling primitives: RGBDiv blends two colours, WorkSurface is a colour grid that
 * checks its bounds, and Stretch copies a source area onto a target area, both given by largest
 * column and row. Reads outside a WorkSurface return NoPixel and writes there are dropped. The
 * Stretch tests rely on this when the source area reaches past the source.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/document/resampling/resampling.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct BlendCase {
    int32_t c1;
    double w1;
    int32_t c2;
    double w2;
    int32_t expected;
};

class RGBDivCase : public ::testing::TestWithParam<BlendCase> {};

TEST_P(RGBDivCase, WeighsEachColourByTheOthersWeight)
{
    const BlendCase c = GetParam();
    EXPECT_EQ(RGBDiv(c.c1, c.w1, c.c2, c.w2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RGBDivCase,
                         ::testing::Values(BlendCase{RGB(0, 0, 0), 0.25, RGB(200, 100, 40), 0.75, RGB(50, 25, 10)},
                                           BlendCase{RGB(2, 3, 0), 0.5, RGB(3, 4, 0), 0.5, RGB(2, 4, 0)},
                                           BlendCase{WorkSurface::NoPixel, 0.5, RGB(0, 0, 0), 0.5, RGB(128, 128, 128)},
                                           BlendCase{RGB(9, 9, 9), 0, WorkSurface::NoPixel, 1, RGB(9, 9, 9)}));

TEST(WorkSurface, ReadsOutsideGiveNoPixelAndWritesOutsideAreIgnored)
{
    WorkSurface surface(3, 2);
    // Column 3 and column -1 lie outside the 3 by 2 grid, so both writes are dropped.
    surface.PSet(3, 0, 5);
    surface.PSet(-1, 1, 5);
    surface.PSet(2, 1, 7);
    EXPECT_EQ(surface.Point(2, 1), 7);
    // A new surface starts out White.
    EXPECT_EQ(surface.Point(0, 0), White);
    EXPECT_EQ(surface.Point(3, 0), WorkSurface::NoPixel);
    EXPECT_EQ(surface.Point(0, -1), WorkSurface::NoPixel);
    // Clear fills every cell with the colour and makes it the background as well.
    surface.Clear(0);
    EXPECT_EQ(surface.Point(2, 1), 0);
    EXPECT_EQ(surface.Background(), 0);
}

constexpr int32_t Untouched = RGB(1, 2, 3);

WorkSurface DistinctSurface(int width, int height)
{
    WorkSurface surface(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            surface.PSet(x, y, Distinct(x + 1, y + 1));
    return surface;
}

TEST(Stretch, WritesEveryTargetColumnAndRowCornerToCorner)
{
    const WorkSurface source = DistinctSurface(14, 14);
    WorkSurface target(20, 20, Untouched);
    // Source 0..13 is stretched onto target 0..15, so columns and rows 16..19 keep Untouched.
    Stretch(source, 13, 13, target, 15, 15);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(target.Point(x, y) == Untouched, x > 15 || y > 15) << x << "," << y;
    EXPECT_EQ(target.Point(15, 15), source.Point(13, 13));
    EXPECT_EQ(target.Point(0, 15), source.Point(0, 13));
}

TEST(Stretch, OneCellTargetTakesTheFirstCellAndMissingPixelsAreBlack)
{
    const WorkSurface source = DistinctSurface(4, 4);
    WorkSurface one(1, 1, Untouched);
    // A 1 by 1 target takes the source's first cell.
    Stretch(source, 3, 3, one, 0, 0);
    EXPECT_EQ(one.Point(0, 0), source.Point(0, 0));

    WorkSurface beyond(8, 8, Untouched);
    // The source area 0..7 reaches past the 4 by 4 source; with equal areas each cell maps onto
    // itself, so (6, 6) reads outside the source and is written black.
    Stretch(source, 7, 7, beyond, 7, 7);
    EXPECT_EQ(beyond.Point(2, 2), source.Point(2, 2));
    EXPECT_EQ(beyond.Point(6, 6), RGB(0, 0, 0));
}

} // namespace
