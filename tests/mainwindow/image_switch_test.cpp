/*
 * Tests ControlsForCurrentImage: the current image's depth picks the palette and whether alpha and
 * mixing are offered, 16 bits leaving the palette unchanged, and delete is offered only while the
 * document holds more than one image.
 */
#include <gtest/gtest.h>

#include "glimworth/mainwindow/image_switch.h"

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
