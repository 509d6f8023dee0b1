/*
 * Tests the per-cell colour effects: greyscale, two-tone, colorize and invert. Each works on the
 * colour plane only. The Colours helper checks this by requiring the transparency 9 that Row puts
 * in every cell. Each effect leaves TransparentColor and InverseColor cells as they are.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/colour_effects.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Grey(int level) { return RGB(level, level, level); }

// One row of cells with the given colours, all of transparency 9.
PixelBuffer Row(const std::vector<int32_t>& colours)
{
    return MakeBuffer(static_cast<int>(colours.size()), 1,
                      [&](int x, int) { return Cell{colours[static_cast<std::size_t>(x)], 9}; });
}

std::vector<int32_t> Colours(const PixelBuffer& buffer)
{
    std::vector<int32_t> colours;
    for (int x = 0; x <= buffer.MaxX(); ++x) {
        // EXPECT only reports the failure and does not stop, so the colours are still collected
        // and compared.
        EXPECT_EQ(buffer.at(x, 0, TransparencyPlane), 9) << "the transparency plane is not touched";
        colours.push_back(buffer.at(x, 0, ColourPlane));
    }
    return colours;
}

} // namespace

TEST(ColourEffects, GreyscaleRoundsTheMeanOfTheChannels)
{
    // Expected means: (255 + 0 + 1) / 3 = 85.3 rounds to 85, (127 + 127 + 128) / 3 = 127.3 rounds
    // to 127, and (127 + 128 + 128) / 3 = 127.7 rounds up to 128.
    PixelBuffer buffer = Row({RGB(255, 0, 1), RGB(127, 127, 128), RGB(127, 128, 128), TransparentColor, InverseColor});
    GreyscaleBuffer(buffer);
    EXPECT_EQ(Colours(buffer), (std::vector<int32_t>{Grey(85), Grey(127), Grey(128), TransparentColor, InverseColor}));
}

TEST(ColourEffects, TwoToneFromBlackToWhiteIsGreyscaleButForLevelOne)
{
    std::vector<int32_t> greys;
    for (int level = 0; level <= 255; ++level)
        greys.push_back(Grey(level));
    PixelBuffer twoTone = Row(greys);
    PixelBuffer greyscale = Row(greys);
    // Called with Grey(255) and then Grey(0), the two-tone ramp matches greyscale at every level
    // except 1, which goes to black.
    TwoToneBuffer(twoTone, Grey(255), Grey(0));
    GreyscaleBuffer(greyscale);
    std::vector<int32_t> expected = Colours(greyscale);
    expected[1] = Grey(0);
    EXPECT_EQ(Colours(twoTone), expected);
}

TEST(ColourEffects, TwoToneTowardASpecialForeColourTurnsEveryVisibleCellBlack)
{
    PixelBuffer buffer = Row({RGB(200, 10, 10), Grey(255), InverseColor});
    // When the first colour given is TransparentColor, every non-special cell becomes 0, that is
    // RGB(0, 0, 0), whatever its colour was. InverseColor stays.
    TwoToneBuffer(buffer, TransparentColor, RGB(40, 50, 60));
    EXPECT_EQ(Colours(buffer), (std::vector<int32_t>{0, 0, InverseColor}));
}

TEST(ColourEffects, ColorizeRampsFromBlackThroughTheForeColourTowardWhite)
{
    const int32_t orange = RGB(255, 128, 0);
    PixelBuffer buffer = Row({Grey(0), Grey(128), Grey(255), TransparentColor});
    ColorizeBuffer(buffer, orange);
    // Grey 0 stays black, grey 128 gives the fore colour itself, and grey 255 gives a blend of
    // orange and white weighted 254.
    EXPECT_EQ(Colours(buffer),
              (std::vector<int32_t>{Grey(0), orange, BlendColors(orange, Grey(255), 254), TransparentColor}));
}

TEST(ColourEffects, InvertTwiceRestoresTheBuffer)
{
    const PixelBuffer original = Row({RGB(1, 2, 3), Grey(0), TransparentColor, InverseColor, EmptyColor});
    PixelBuffer buffer = original;
    InvertBuffer(buffer);
    // Each channel becomes 255 minus itself, so 1, 2, 3 gives 254, 253, 252.
    EXPECT_EQ(Colours(buffer), (std::vector<int32_t>{RGB(254, 253, 252), Grey(255), TransparentColor, InverseColor,
                                                    EmptyColor}));
    InvertBuffer(buffer);
    EXPECT_EQ(buffer, original);
}
