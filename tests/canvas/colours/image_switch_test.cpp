#include <gtest/gtest.h>

#include "glimworth/canvas/colours/image_switch.h"

using namespace glimworth;

TEST(ImageSwitch, ControlsFollowTheCurrentImagesDepth)
{
    struct Case {
        int16_t depth;
        bool alpha, mixing;
        PaletteKind palette;
    };
    const Case cases[] = {
        {1, false, false, PaletteKind::Monochrome}, {4, false, false, PaletteKind::SixteenColors},
        {8, false, true, PaletteKind::RGB},         {24, false, true, PaletteKind::RGB},
        {32, true, true, PaletteKind::Alpha},       {16, false, true, PaletteKind::Unchanged},
    };
    for (const Case& c : cases) {
        IconDocument document;
        document.AddImage(31, 31, c.depth, 0);
        const DepthControls controls = ControlsForCurrentImage(document);
        EXPECT_EQ(controls.AlphaEnabled, c.alpha) << c.depth;
        EXPECT_EQ(controls.MixingEnabled, c.mixing) << c.depth;
        EXPECT_EQ(controls.Palette, c.palette) << c.depth;
    }
}

TEST(ImageSwitch, DeleteNeedsASecondImage)
{
    IconDocument document;
    document.AddImage(31, 31, 32, 0);
    EXPECT_FALSE(ControlsForCurrentImage(document).DeleteEnabled);
    document.AddImage(15, 15, 32, 0);
    EXPECT_TRUE(ControlsForCurrentImage(document).DeleteEnabled);
}

TEST(ImageSwitch, DrawingColoursFollowLowDepths)
{
    struct Case {
        int16_t depth;
        int32_t fore, back;
        bool batch;
        int32_t expectedFore, expectedBack;
        bool foreReduced, backReduced;
    };
    const int32_t orange = RGB(255, 140, 0);
    const Case cases[] = {
        {4, orange, TransparentColor, false, RGB(255, 255, 0), TransparentColor, true, false},
        {4, InverseColor, RGB(250, 10, 10), false, InverseColor, RGB(255, 0, 0), false, true},
        {1, RGB(200, 200, 200), RGB(90, 90, 90), false, RGB(255, 255, 255), RGB(0, 0, 0), true, true},
        {1, InverseColor, RGB(0, 0, 0), false, InverseColor, RGB(0, 0, 0), false, true},
        {1, orange, orange, true, orange, orange, false, false},
        {24, orange, orange, false, orange, orange, false, false},
    };
    for (const Case& c : cases) {
        IconDocument document;
        document.AddImage(15, 15, c.depth, 0);
        DrawingState drawing;
        drawing.ForeColor = c.fore;
        drawing.BackColor = c.back;
        const ReducedColors reduced = ReduceDrawingColors(document, c.batch, drawing);
        EXPECT_EQ(drawing.ForeColor, c.expectedFore) << c.depth;
        EXPECT_EQ(drawing.BackColor, c.expectedBack) << c.depth;
        EXPECT_EQ(reduced.Fore, c.foreReduced) << c.depth;
        EXPECT_EQ(reduced.Back, c.backReduced) << c.depth << ": an RGB colour counts even when it stays";
    }
}
