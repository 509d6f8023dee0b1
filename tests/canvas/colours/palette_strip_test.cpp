/*
 * Checks how StripColour maps a column, a row and an image depth to a colour in the 256 x 16
 * palette strip, and what PaletteStripPicture draws for each strip kind. Columns 0 to 15 give
 * TransparentColor and 16 to 31 give InverseColor. The exception is 32-bit images, whose Alpha
 * strip starts its spectrum at column 16. Points off the strip give no colour. The remaining tests
 * pin the spectrum's tinted rows, the black and white columns, the monochrome halves and the
 * sixteen 14-column colour cells.
 */
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/palette_strip.h"
#include "glimworth/document/standard_palette.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;

TEST(PaletteStrip, SpecialCellsFollowTheDepth)
{
    struct Case {
        int depth;
        std::optional<int32_t> column0, column15, column16, column31;
    };
    // Read before the table so that the 32-bit row can expect the spectrum colour at column 16,
    // row 4, instead of InverseColor.
    const int32_t firstSpectrumRow4 = *StripColour(PaletteKind::Alpha, 32, 16, 4);
    // column31 is left empty for 32 bits because that column lies inside the spectrum; it is
    // checked separately below the loop.
    const Case cases[] = {
        {1, TransparentColor, TransparentColor, InverseColor, InverseColor},
        {4, TransparentColor, TransparentColor, InverseColor, InverseColor},
        {8, TransparentColor, TransparentColor, InverseColor, InverseColor},
        {24, TransparentColor, TransparentColor, InverseColor, InverseColor},
        {32, TransparentColor, TransparentColor, firstSpectrumRow4, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each depth picks its own strip kind, and the special cells must follow the depth
        // whichever kind that is.
        const PaletteKind kind = PaletteFor(c.depth);
        EXPECT_EQ(StripColour(kind, c.depth, 0, 4), c.column0) << c.depth;
        EXPECT_EQ(StripColour(kind, c.depth, 15, 15), c.column15) << c.depth;
        EXPECT_EQ(StripColour(kind, c.depth, 16, 4), c.column16) << c.depth;
        if (c.column31) {
            EXPECT_EQ(StripColour(kind, c.depth, 31, 0), c.column31) << c.depth;
        }
    }
    // A 32-bit image reads the spectrum there: red at its start, white above.
    EXPECT_EQ(firstSpectrumRow4, RGB(255, 255 - 112, 255 - 112));
    EXPECT_EQ(StripColour(PaletteKind::Alpha, 32, 31, 0), RGB(255, 255, 255));
    // At row 8 columns 16 and 31 must differ, so the spectrum really changes across the columns
    // that are special at other depths.
    EXPECT_NE(StripColour(PaletteKind::Alpha, 32, 31, 8), StripColour(PaletteKind::Alpha, 32, 16, 8));
}

TEST(PaletteStrip, OutsideTheStripNothingIsPicked)
{
    // One step past each edge of the 256 x 16 strip, one point per side.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(256, 0), QPoint(0, 16)})
        EXPECT_EQ(StripColour(PaletteKind::RGB, 24, p.x(), p.y()), std::nullopt) << p.x() << "," << p.y();
}

TEST(PaletteStrip, PicturesHoldTheirCells)
{
    const QImage& rgb = PaletteStripPicture(PaletteKind::RGB);
    ASSERT_EQ(rgb.size(), QSize(256, 16));
    // The cells the picture shows behind the special colours: 4 x 4 squares.
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(255, 255, 255));
    // Grey and white alternate every 4 pixels in both directions: (4, 0) is grey and (4, 4) is
    // white again.
    EXPECT_EQ(rgb.pixel(4, 0), qRgb(201, 201, 201));
    EXPECT_EQ(rgb.pixel(4, 4), qRgb(255, 255, 255));
    // The inverse cells from column 16 show a dark and a light grey instead of the transparency
    // checks.
    EXPECT_EQ(rgb.pixel(16, 0), qRgb(54, 54, 54));
    EXPECT_EQ(rgb.pixel(20, 0), qRgb(228, 228, 228));

    // RGB strips start their spectrum at column 32, after both groups of special cells; Alpha
    // strips start at column 16.
    for (const auto& [kind, spectrumStart] : {std::pair{PaletteKind::RGB, 32}, std::pair{PaletteKind::Alpha, 16}}) {
        for (int y = 0; y < 16; ++y) {
            // Columns 240 and 255 are white in rows 0 to 7 and black in rows 8 to 15, for both
            // strip kinds.
            EXPECT_EQ(*StripColour(kind, 24, 240, y), y < 8 ? RGB(255, 255, 255) : RGB(0, 0, 0));
            EXPECT_EQ(*StripColour(kind, 24, 255, y), y < 8 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        }
        // The spectrum: white on top, the full hue in the middle rows' reach,
        // black at the bottom; red at the start, through green and blue.
        EXPECT_EQ(*StripColour(kind, 24, 100, 0), RGB(255, 255, 255));
        EXPECT_EQ(*StripColour(kind, 24, 100, 15), RGB(0, 0, 0));
        EXPECT_EQ(*StripColour(kind, 32, spectrumStart, 9), RGB(238, 0, 0));
        EXPECT_EQ(*StripColour(kind, 32, spectrumStart, 14), RGB(79, 0, 0));
    }
    const auto hue = [](int x) { return *StripColour(PaletteKind::RGB, 24, x, 8); };
    // Column 32 + 69 reaches full green and column 32 + 139 reaches full blue, so the hue runs
    // red, green, blue across the spectrum.
    EXPECT_EQ(hue(32), RGB(255, 15, 15)) << "row 8 nearly the full hue";
    EXPECT_EQ(*StripColour(PaletteKind::RGB, 24, 32, 1), RGB(255, 239, 239)) << "row 1 a pale tint";
    EXPECT_EQ(GetGreen(hue(32 + 69)), 255) << "a third of the way: green";
    EXPECT_EQ(GetBlue(hue(32 + 139)), 255) << "two thirds: blue";

    const auto mono = [](int x, int y) { return *StripColour(PaletteKind::Monochrome, 1, x, y); };
    // In the monochrome strip, columns 32 to 143 are black in every row and columns 144 to 255 are
    // white.
    EXPECT_EQ(mono(32, 0), RGB(0, 0, 0));
    EXPECT_EQ(mono(143, 15), RGB(0, 0, 0));
    EXPECT_EQ(mono(144, 0), RGB(255, 255, 255));
    EXPECT_EQ(mono(255, 15), RGB(255, 255, 255));
}

TEST(PaletteStrip, SixteenColourCellsAreFourteenColumnsEachDarkerFirst)
{
    const int32_t order[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192),
                             RGB(128, 0, 0),   RGB(255, 0, 0),     RGB(128, 128, 0),   RGB(255, 255, 0),
                             RGB(0, 128, 0),   RGB(0, 255, 0),     RGB(0, 128, 128),   RGB(0, 255, 255),
                             RGB(0, 0, 128),   RGB(0, 0, 255),     RGB(128, 0, 128),   RGB(255, 0, 255)};
    for (int k = 0; k < 16; ++k) {
        // Sixteen cells of 14 columns fill columns 32 to 255 exactly (16 x 14 = 224). Colour k
        // spans 32 + 14k to 45 + 14k, so k = 15 ends at 255. Both ends of each cell are probed, in
        // the top row and the bottom row.
        EXPECT_EQ(*StripColour(PaletteKind::SixteenColors, 4, 32 + 14 * k, 0), order[k]) << k;
        EXPECT_EQ(*StripColour(PaletteKind::SixteenColors, 4, 45 + 14 * k, 15), order[k]) << k;
        EXPECT_TRUE(IsStandard16Color(order[k]));
    }
}
