/*
 * Tests how the colour controls follow the depth of the current image. It checks which controls
 * are enabled and which palette is shown at each depth, and that delete needs a second image. It
 * then checks that ReduceDrawingColors moves the fore and back colours into a low depth's colours.
 * A changed colour's swatch becomes a plain fill, with its record following it.
 */
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/image_switch.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;

TEST(ImageSwitch, ControlsFollowTheCurrentImagesDepth)
{
    struct Case {
        int16_t depth;
        bool alpha, mixing;
        PaletteKind palette;
    };
    // Alpha is enabled only at 32 bits and mixing from 8 bits up. A depth of 16 leaves the palette
    // as it was.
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
    // With one image delete is disabled; adding a second enables it.
    EXPECT_FALSE(ControlsForCurrentImage(document).DeleteEnabled);
    document.AddImage(15, 15, 32, 0);
    EXPECT_TRUE(ControlsForCurrentImage(document).DeleteEnabled);
}

TEST(ImageSwitch, DrawingColoursFollowLowDepthsWithTheirSwatchesAndSliders)
{
    struct Case {
        int16_t depth;
        int32_t fore, back;
        bool batch;
        int32_t expectedFore, expectedBack;
        bool foreReduced, backReduced;
    };
    const int32_t orange = RGB(255, 140, 0);
    // At 4 bits a colour moves to a nearby standard colour, for example orange to yellow and (90,
    // 90, 90) to (128, 128, 128). At 1 bit colours move to white or black. Transparent and inverse
    // colours never change. A batch run at 1 bit and any run at 24 bits change nothing.
    const Case cases[] = {
        {4, orange, TransparentColor, false, RGB(255, 255, 0), TransparentColor, true, false},
        {4, RGB(15, 137, 255), RGB(90, 90, 90), false, RGB(0, 255, 255), RGB(128, 128, 128), true, true},
        {4, InverseColor, RGB(250, 10, 10), false, InverseColor, RGB(255, 0, 0), false, true},
        {1, RGB(200, 200, 200), RGB(90, 90, 90), false, RGB(255, 255, 255), RGB(0, 0, 0), true, true},
        {1, InverseColor, RGB(0, 0, 0), false, InverseColor, RGB(0, 0, 0), false, true},
        {1, orange, orange, true, orange, orange, false, false},
        {24, orange, orange, false, orange, orange, false, false},
    };
    // A non-null picture, so a swatch redrawn as a fill shows up as a null picture.
    const QImage picture(ColourPanelState::SwatchSide, ColourPanelState::SwatchSide, QImage::Format_RGB32);
    for (const Case& c : cases) {
        IconDocument document;
        document.AddImage(15, 15, c.depth, 0);
        DrawingState drawing;
        drawing.ForeColor = c.fore;
        drawing.BackColor = c.back;
        drawing.Alpha = 255;
        // As DoColor left them, the sliders last showing another colour.
        ColourPanelState panel;
        // Each swatch starts with its colour as record, a zero fill and the picture.
        panel.Fore = {c.fore, 0, picture};
        panel.Back = {c.back, 0, picture};
        panel.Red = 7;
        panel.Green = 8;
        panel.Blue = 9;

        ReduceDrawingColors(document, c.batch, panel, drawing);
        EXPECT_EQ(drawing.ForeColor, c.expectedFore) << c.depth;
        EXPECT_EQ(drawing.BackColor, c.expectedBack) << c.depth;
        EXPECT_EQ(panel.Fore.Tag, c.expectedFore) << c.depth << ": the record follows the colour";
        EXPECT_EQ(panel.Back.Tag, c.expectedBack) << c.depth;
        EXPECT_EQ(panel.Fore.Picture.isNull(), c.foreReduced) << c.depth;
        // At 1 bit black stays black, yet its swatch is still redrawn as a fill.
        EXPECT_EQ(panel.Back.Picture.isNull(), c.backReduced) << c.depth << ": an RGB colour counts even when it stays";
        EXPECT_EQ(panel.Fore.Fill, c.foreReduced ? c.expectedFore : 0) << c.depth;
        EXPECT_EQ(panel.Back.Fill, c.backReduced ? c.expectedBack : 0) << c.depth;
        // Only a reduced fore colour moves the sliders, to its own channels; otherwise they keep
        // 7, 8 and 9.
        const std::array<int, 3> sliders =
            c.foreReduced ? std::array<int, 3>{GetRed(c.expectedFore), GetGreen(c.expectedFore), GetBlue(c.expectedFore)}
                          : std::array<int, 3>{7, 8, 9};
        EXPECT_EQ((std::array{panel.Red, panel.Green, panel.Blue}), sliders)
            << c.depth << ": only a reduced fore colour moves the sliders";
        // Reducing the colours leaves the alpha at 255 in every case.
        EXPECT_EQ(drawing.Alpha, 255) << c.depth;
    }
}
