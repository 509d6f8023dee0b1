#include <gtest/gtest.h>

#include "glimworth/canvas/tools/hotspot_marker.h"

using namespace glimworth;

namespace {
QImage Canvas(int side, QRgb color)
{
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(color);
    return canvas;
}
} // namespace

TEST(HotspotMarker, CrossesTheCellInTheInverseOfTheCanvas)
{
    QImage canvas = Canvas(64, qRgb(10, 200, 30));
    DrawHotspot(canvas, 0, 0, 32);
    const QRgb inverse = qRgb(245, 55, 225);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(canvas.pixel(16, i), inverse) << i;
        EXPECT_EQ(canvas.pixel(i, 16), inverse) << i;
    }
    EXPECT_EQ(canvas.pixel(16, 32), qRgb(10, 200, 30)) << "the stroke ends at the cell's edge";
    EXPECT_EQ(canvas.pixel(15, 15), qRgb(10, 200, 30));
}

TEST(HotspotMarker, AtZoomEightTheSecondStrokeTakesTheFirstsInverse)
{
    // The vertical stroke at x = 4 passes through the sample point (4, 1).
    QImage canvas = Canvas(16, qRgb(0, 0, 0));
    DrawHotspot(canvas, 0, 0, 8);
    EXPECT_EQ(canvas.pixel(4, 0), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(0, 4), qRgb(0, 0, 0)) << "the inverse of the white stroke";
}

TEST(HotspotMarker, BelowZoomFiveTheSampleLiesBeyondTheCell)
{
    // Zoom 3, hotspot in the last of 4 columns: the sample (13, 1) is off
    // the 12-pixel canvas and reads white, so the cross is black.
    QImage canvas = Canvas(12, qRgb(255, 255, 255));
    DrawHotspot(canvas, 3, 0, 3);
    EXPECT_EQ(canvas.pixel(10, 0), qRgb(0, 0, 0)) << "the middle of an odd zoom: 9 + 1.5 goes to 10";
    EXPECT_EQ(canvas.pixel(11, 2), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(9, 2), qRgb(0, 0, 0));

    // Inside the canvas the sample takes the next cell's colour.
    QImage striped = Canvas(12, qRgb(255, 255, 255));
    for (int y = 0; y < 12; ++y)
        for (int x = 6; x < 9; ++x)
            striped.setPixel(x, y, qRgb(0, 0, 255));
    DrawHotspot(striped, 1, 0, 3);
    EXPECT_EQ(striped.pixel(4, 0), qRgb(255, 255, 0)) << "the inverse of the blue cell to the right";
}
