#pragma once
#include <gtest/gtest.h>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/special_colors.h"

namespace glimworth::test {

// Both planes of every image inside its size, with the image records.
inline void ExpectSameImages(const IconDocument& expected, const IconDocument& actual, int cycle)
{
    ASSERT_EQ(actual.ImageCount(), expected.ImageCount()) << cycle;
    for (int i = 0; i < expected.ImageCount(); ++i) {
        ASSERT_EQ(actual.Info(i), expected.Info(i)) << "cycle " << cycle << " image " << i;
        for (int y = 0; y < expected.Info(i).Height(); ++y)
            for (int x = 0; x < expected.Info(i).Width(); ++x)
                for (int plane : {0, 1})
                    ASSERT_EQ(actual.Pixel(i, x, y, plane), expected.Pixel(i, x, y, plane))
                        << "cycle " << cycle << " image " << i << " pixel " << x << "," << y << " plane " << plane;
    }
}

// A 32-bit image in bitmap form takes its transparency from alpha:
// transparent pixels come back with alpha 0, and screen-inverse pixels, which
// it cannot hold, are written fully transparent and come back as transparent
// black. Changes the document's 32-bit images to what a reader gets back.
inline void AsThirtyTwoBitBitmapsHoldThem(IconDocument& document)
{
    for (int i = 0; i <= document.LastIcon; ++i)
        for (int y = 0; y < document.Info(i).Height(); ++y)
            for (int x = 0; x < document.Info(i).Width(); ++x) {
                int32_t& colour = document.Pixel(i, x, y, 0);
                if (document.Info(i).BitDepth != 32 || !IsSpecialColor(colour))
                    continue;
                if (colour == InverseColor)
                    colour = 0;
                document.Pixel(i, x, y, 1) = 255;
            }
}

} // namespace glimworth::test
