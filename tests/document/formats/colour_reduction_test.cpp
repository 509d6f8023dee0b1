/*
 * Exercises the palette reduction behind low-depth icon images. A PaletteWork carries Palette,
 * PaletteLast (the index of its last entry) and ExactColorLast (the index of the last distinct
 * colour found in the source). It is filled by Set16ColorPalette, SetMonochromePalette,
 * BuildExactPalette, Build256Palette or by hand. Only then is it passed to ReduceToPalette, which
 * rewrites plane 0 with palette entries, leaves special colours alone and diffuses the error
 * onward.
 */
#include <gtest/gtest.h>

#include <set>

#include "glimworth/document/formats/colour_reduction.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;

namespace {


// Builds a columns x rows buffer of one colour in plane 0. The PixelBuffer constructor takes the
// last column and last row index, so Filled(4, 3, c) constructs PixelBuffer(3, 2).
PixelBuffer Filled(int columns, int rows, int32_t color)
{
    PixelBuffer buffer(columns - 1, rows - 1);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            buffer.at(x, y, 0) = color;
    return buffer;
}

} // namespace

// Steps of 5 from 0 also land on 255, so 52 values per channel give 140608 colours with the
// extremes included. Each must map to a member of the 16-colour palette.
TEST(ColourReduction, EveryColourMapsIntoTheSixteen)
{
    PaletteWork sixteen;
    Set16ColorPalette(sixteen);
    const std::set<int32_t> standard(sixteen.Palette.begin(), sixteen.Palette.end());
    for (int red = 0; red < 256; red += 5)
        for (int green = 0; green < 256; green += 5)
            for (int blue = 0; blue < 256; blue += 5)
                ASSERT_TRUE(standard.count(GetNearest16Color(RGB(red, green, blue)))) << red << "," << green << "," << blue;
}

// An exact palette of a uniform buffer has one entry, so both indices are 0. Every cell then
// matches that entry with zero error, and the reduced buffer must equal the copy taken before.
TEST(ColourReduction, OneColourBufferKeepsItsColourWithoutError)
{
    PixelBuffer buffer = Filled(4, 3, RGB(12, 34, 56));
    PaletteWork work;
    BuildExactPalette(buffer, work);
    EXPECT_EQ(work.Palette, std::vector<int32_t>{RGB(12, 34, 56)});
    EXPECT_EQ(work.PaletteLast, 0);
    EXPECT_EQ(work.ExactColorLast, 0);
    const PixelBuffer before = buffer;
    ReduceToPalette(buffer, work);
    EXPECT_EQ(buffer, before);
}

TEST(ColourReduction, DiffusionRunsColumnByColumn)
{
    // Grey 100 on two colours: black at (0,0) pushes 100 right and down;
    // (0,1) reaches 131 and turns white before (1,0) is visited.
    PixelBuffer buffer = Filled(2, 2, RGB(100, 100, 100));
    PaletteWork work;
    SetMonochromePalette(work);
    ReduceToPalette(buffer, work);
    EXPECT_EQ(buffer.at(0, 0, 0), Black);
    EXPECT_EQ(buffer.at(0, 1, 0), White);
    EXPECT_EQ(buffer.at(1, 0, 0), White);
    EXPECT_EQ(buffer.at(1, 1, 0), Black);
}

// The expected 50 is 10 + 10 + 30, the sum of channel differences. Under that measure RGB(5, 5, 0)
// is 10 from both entries, and the loop swaps their order so the tie must go to index 0 either
// way.
TEST(ColourReduction, EqualDistancesGoToTheEarlierEntry)
{
    EXPECT_EQ(ColorDistance(RGB(10, 20, 30), RGB(20, 10, 60)), 50);
    for (const bool redFirst : {true, false}) {
        PaletteWork work;
        work.Palette = redFirst ? std::vector<int32_t>{RGB(10, 0, 0), RGB(0, 10, 0)}
                                : std::vector<int32_t>{RGB(0, 10, 0), RGB(10, 0, 0)};
        // Palette was assigned directly, so PaletteLast has to be set to its last index by hand.
        work.PaletteLast = 1;
        PixelBuffer buffer = Filled(1, 1, RGB(5, 5, 0));
        ReduceToPalette(buffer, work);
        EXPECT_EQ(buffer.at(0, 0, 0), work.Palette[0]) << redFirst;
    }
}

TEST(ColourReduction, SpecialCellsStayAndPassNoError)
{
    PixelBuffer buffer = Filled(3, 1, RGB(100, 100, 100));
    buffer.at(1, 0, 0) = TransparentColor;
    // The copy swaps TransparentColor for InverseColor, so both special values go through the same
    // grey, special, grey row.
    PixelBuffer withInverse = buffer;
    withInverse.at(1, 0, 0) = InverseColor;
    PaletteWork work;
    SetMonochromePalette(work);
    ReduceToPalette(buffer, work);
    ReduceToPalette(withInverse, work);
    EXPECT_EQ(buffer.at(1, 0, 0), TransparentColor);
    EXPECT_EQ(withInverse.at(1, 0, 0), InverseColor);
    // The error of (0,0) went into the special cell and was dropped.
    EXPECT_EQ(buffer.at(2, 0, 0), Black);
}

// A 64 x 8 ramp from grey 0 to 252 in steps of 4. The darker left half must get some white but
// less than the right half, and the right half must not be all white, which would be 256 cells.
TEST(ColourReduction, GradientDithersToAMixOfBlackAndWhite)
{
    PixelBuffer buffer(63, 7);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            buffer.at(x, y, 0) = RGB(x * 4, x * 4, x * 4);
    PaletteWork work;
    SetMonochromePalette(work);
    ReduceToPalette(buffer, work);
    int whiteLeft = 0, whiteRight = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y) {
            const int32_t color = buffer.at(x, y, 0);
            ASSERT_TRUE(color == Black || color == White);
            (x < 32 ? whiteLeft : whiteRight) += color == White;
        }
    EXPECT_GT(whiteLeft, 0);
    EXPECT_LT(whiteLeft, whiteRight);
    EXPECT_LT(whiteRight, 32 * 8);
}

TEST(ColourReduction, ReducesBuffersLargerThanAnImage)
{
    // 299 x 270 exceeds 256 in both directions; the far corner (298, 269) must still be reduced.
    PixelBuffer buffer = Filled(299, 270, RGB(90, 90, 90));
    PaletteWork work;
    SetMonochromePalette(work);
    ReduceToPalette(buffer, work);
    EXPECT_EQ(buffer.at(298, 269, 0) == Black || buffer.at(298, 269, 0) == White, true);
}

TEST(ColourReduction, CountingOf254And255Colours)
{
    struct Case {
        int colours;
        int paletteLast;
        int exactLast;
    };
    // Every buffer holds distinct colours, since red runs 0 to 255 and green becomes 40 from x =
    // 256. Up to 254 colours the palette keeps them all. At 255 or 300 it stays at 254 entries,
    // while ExactColorLast still counts every colour found.
    for (const Case c : {Case{254, 253, 253}, Case{255, 253, 254}, Case{300, 253, 299}}) {
        PixelBuffer buffer(c.colours - 1, 0);
        for (int x = 0; x < c.colours; ++x)
            buffer.at(x, 0, 0) = RGB(x % 256, x / 256 * 40, 7);
        PaletteWork work;
        Build256Palette(buffer, work);
        EXPECT_EQ(work.PaletteLast, c.paletteLast) << c.colours;
        EXPECT_EQ(work.ExactColorLast, c.exactLast) << c.colours;
        EXPECT_EQ(static_cast<int>(work.Palette.size()), work.PaletteLast + 1);
    }
}

TEST(ColourReduction, ColoursThatFitAreCountedExactly)
{
    // Channels 0 and 1 must stay apart, and no colour is shifted.
    PixelBuffer buffer(3, 0);
    buffer.at(0, 0, 0) = RGB(0, 0, 0);
    buffer.at(1, 0, 0) = RGB(1, 0, 0);
    buffer.at(2, 0, 0) = TransparentColor;
    buffer.at(3, 0, 0) = InverseColor;
    PaletteWork work;
    Build256Palette(buffer, work);
    // The expected list holds the two real colours and then White, with no entry for either
    // special value.
    EXPECT_EQ(work.Palette, (std::vector<int32_t>{Black, RGB(1, 0, 0), White}));
}

// Every (x, y) pair gives a different red and green, so there are 65536 colours and ExactColorLast
// is 65535. The merged palette has 254 entries, and each reduced cell must be one of them.
TEST(ColourReduction, ManyColoursMergeDownTo254)
{
    PixelBuffer buffer(255, 255);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            buffer.at(x, y, 0) = RGB(x, y, (x * 7 + y * 13) % 256);
    PaletteWork work;
    Build256Palette(buffer, work);
    EXPECT_EQ(work.PaletteLast, 253);
    EXPECT_EQ(work.ExactColorLast, 65535);
    ReduceToPalette(buffer, work);
    const std::set<int32_t> palette(work.Palette.begin(), work.Palette.end());
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            ASSERT_TRUE(palette.count(buffer.at(x, y, 0)));
}
