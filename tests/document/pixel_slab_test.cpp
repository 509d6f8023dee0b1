#include <gtest/gtest.h>

#include "glimworth/document/pixel_slab.h"

using namespace glimworth;

namespace {

TEST(PixelSlab, AFullyTransparentPixelTakesEitherForm)
{
    struct Case {
        int32_t Color;
        int32_t Transparency;
        bool Clear;
    };
    const Case cases[] = {
        {TransparentColor, 0, true},   // the editor's own form
        {Black, 255, true},            // a PNG's alpha 0
        {RGB(12, 34, 56), 255, true},  // whatever colour lies under it
        {Black, 254, false},           // faint, but there
        {Black, 0, false},
        {InverseColor, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFullyTransparent(c.Color, c.Transparency), c.Clear) << c.Color << " at " << c.Transparency;
}

} // namespace
