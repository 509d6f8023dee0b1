/*
 * Calls PlotPixel, DrawPen, DrawSpray and FillArea directly on the document, with no preview
 * buffer in between. Out-of-range and no-op cases are proved by copying the image's first pixel
 * slab beforehand and comparing the whole slab afterwards. The airbrush gets its randomness from
 * an injected UniformRandom, here a seeded engine or a constant, so its results repeat from run to
 * run.
 */
#include <cmath>
#include <random>
#include <set>

#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/tools/airbrush.h"
#include "glimworth/canvas/tools/flood_fill.h"
#include "glimworth/canvas/tools/pixel_plotting.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
using PlotFixture = CanvasFixture;
} // namespace

TEST_F(PlotFixture, PlotsOnlyCellsOfTheImage)
{
    Image(16, 16, 32);
    // The slab holds 256 x 256 cells whatever the image's size; none beyond it may change.
    const PixelSlab before = state.Document.IconPixels[0];
    // Points just outside each edge, on the slab's own limit of 256, and far out on both sides.
    for (auto [x, y] : {std::pair{-1, 5}, {5, -1}, {16, 5}, {5, 16}, {256, 5}, {5, 256}, {300, 300}, {-300, 0}})
        PlotPixel(state.Document, x, y, Red, 9);
    EXPECT_EQ(state.Document.IconPixels[0], before);

    // The last cell inside the image takes both colour and transparency at 32 bits.
    PlotPixel(state.Document, 15, 15, Red, 100);
    EXPECT_EQ(Color(15, 15), Red);
    EXPECT_EQ(Transparency(15, 15), 100);

    Image(16, 16, 24);
    PlotPixel(state.Document, 5, 5, Red, 100);
    EXPECT_EQ(Color(5, 5), Red);
    EXPECT_EQ(Transparency(5, 5), 0) << "below 32 bits the transparency plane stays";
}

TEST_F(PlotFixture, PenShapesCoverTheirCells)
{
    struct Case {
        const char* shape;
        int x, y;
        int cells;
    };
    // MSquare and LSquare cover 3 x 3 and 5 x 5 cells, and LCircle covers 7 x 7 less its four
    // corners (49 - 4 = 45). At (0, 0) LSquare keeps only its 3 x 3 quarter. At (15, 15) LCircle
    // keeps its 4 x 4 quarter less the one dropped corner, 16 - 1 = 15. A shape name the pen does
    // not know paints nothing.
    const Case cases[] = {
        {"SSquare", 8, 8, 1},  {"MSquare", 8, 8, 9},  {"LSquare", 8, 8, 25}, {"SCircle", 8, 8, 5},
        {"MCircle", 8, 8, 21}, {"LCircle", 8, 8, 45}, {"LSquare", 0, 0, 9},  {"SSquare", 0, 0, 1},
        {"LCircle", 15, 15, 15}, {"Square", 8, 8, 0},
    };
    for (const Case& c : cases) {
        Image(16, 16, 32);
        DrawPen(state.Document, c.shape, c.x, c.y, Red, 0);
        EXPECT_EQ(Count(Red), c.cells) << c.shape << " at " << c.x << ", " << c.y;
    }
    Image(16, 16, 32);
    DrawPen(state.Document, "LCircle", 8, 8, Red, 0);
    // The cells at (±3, ±3) are the corners the 7 x 7 circle drops.
    for (auto [dx, dy] : {std::pair{3, 3}, {-3, 3}, {3, -3}, {-3, -3}})
        EXPECT_EQ(Color(8 + dx, 8 + dy), White) << "corners stay";
    EXPECT_EQ(Color(10, 10), Red);
    EXPECT_EQ(Color(11, 8), Red);
}

TEST_F(PlotFixture, TheAirbrushStaysWithinItsRadiusAndAlwaysHitsTheCentre)
{
    // A fixed seed makes the twenty puffs the same on every run.
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const UniformRandom random = [&] { return uniform(engine); };
    std::set<std::string> patterns;
    for (int puff = 0; puff < 20; ++puff) {
        Image(24, 24, 32);
        DrawSpray(state.Document, "4", 10, 10, Red, 0, random);
        EXPECT_EQ(Color(10, 10), Red) << "puff " << puff;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (Color(x, y) == Red) {
                    // The bound of 4.5 accepts cells up to half a cell past the radius of 4.
                    EXPECT_LE(std::hypot(x - 10, y - 10), 4.5) << x << ", " << y;
                }
        patterns.insert(Picture(Red));
    }
    // More than 15 distinct patterns out of 20 shows that each puff draws fresh random numbers.
    EXPECT_GT(patterns.size(), 15u) << "puffs differ";

    Image(24, 24, 32);
    DrawSpray(state.Document, "8", 1, 1, Red, 0, [] { return 2.0 / 33; }); // every try hits
    // Centred at (1, 1) with radius 8, the spray still paints the cells that fall inside the
    // image, from (9, 1) at the full radius to the corner (0, 0).
    EXPECT_EQ(Color(9, 1), Red) << "the widest ring";
    EXPECT_EQ(Color(0, 0), Red);
}

TEST_F(PlotFixture, FillPaintsTheEdgeConnectedRegionOfEqualCells)
{
    Image(8, 8, 32, White, 0);
    FillArea(state.Document, 3, 3, Red, 7);
    EXPECT_EQ(Count(Red), 64) << "a uniform image fills wholly";
    EXPECT_EQ(Transparency(7, 7), 7);

    // A one-cell outline whose only opening is a diagonal step between
    // (3, 2) and (2, 3): the inner cell and the outer cell (3, 3) touch only
    // at a corner.
    Image(5, 5, 32, White, 0);
    const char* outline[] = {".....", ".##..", ".#.#.", "..#..", "....."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (outline[y][x] == '#')
                Color(x, y) = Black;
    // The fill spreads through four neighbours only. The inner cell (2, 2) is walled on all four
    // sides, so the diagonal gap to (3, 3) does not let the fill out.
    FillArea(state.Document, 2, 2, Red, 0);
    EXPECT_EQ(Count(Red), 1) << "the fill stays inside";
    EXPECT_EQ(Color(3, 3), White);

    Image(4, 4, 32, White, 0);
    Transparency(2, 0) = 50;
    Transparency(2, 1) = 50;
    Transparency(2, 2) = 50;
    Transparency(2, 3) = 50;
    FillArea(state.Document, 0, 0, Red, 0);
    // Cells count as equal only when colour and transparency both match. The column at x = 2 with
    // transparency 50 therefore walls off columns 0 and 1, which hold 8 cells.
    EXPECT_EQ(Count(Red), 8) << "another transparency is a border";

    Image(4, 4, 32, White, 30);
    const PixelSlab before = state.Document.IconPixels[0];
    FillArea(state.Document, 1, 1, White, 30);
    EXPECT_EQ(state.Document.IconPixels[0], before) << "filling with the cell's own value changes nothing";

    Image(4, 4, 24, White, 0);
    FillArea(state.Document, 1, 1, Red, 90);
    EXPECT_EQ(Count(Red), 16);
    // At 24 bits the fill writes the colour plane only, so the requested 90 does not appear.
    EXPECT_EQ(Transparency(1, 1), 0) << "24 bits: colour plane only";
}

TEST_F(PlotFixture, FillFromOutsideTheImageDoesNothing)
{
    Image(16, 16, 32);
    const PixelSlab before = state.Document.IconPixels[0];
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {16, 0}, {0, 16}, {256, 256}, {300, 3}})
        FillArea(state.Document, x, y, Red, 0);
    EXPECT_EQ(state.Document.IconPixels[0], before);
}
