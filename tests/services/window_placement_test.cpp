/*
 * Checks CentredTopLeft, which centres a frame on a rectangle and then moves it back inside the
 * work area.
 */
#include "glimworth/services/window_placement.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(CentredTopLeft, CentresOnTheOwnerAndStaysInsideTheWorkArea)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect panelled(0, 30, 1280, 994); // a panel along the top
    const QRect second(1280, 0, 1024, 768); // a second screen on the right
    // On the screen, 1280 less 308 is 972, halved to 486, and 1024 less 147 is 877, halved to 438
    // as the half pixel is dropped. At the right edge, centring gives 940, whose frame would end
    // at 1340, so it moves left to 880. Off the bottom, 950 plus 300 passes 1024, so it becomes
    // 724. A frame larger than the work area keeps its top-left at the area's top-left.
    const struct {
        const char* Name;
        QRect Around;
        QSize Frame;
        QRect Screen;
        QPoint TopLeft;
    } cases[] = {
        {"on the screen", screen, {308, 147}, screen, {486, 438}},
        {"on an owner", {100, 200, 600, 500}, {300, 100}, screen, {250, 400}},
        {"an odd remainder goes right and down", {0, 0, 101, 101}, {50, 50}, screen, {25, 25}},
        {"wider than its owner", {500, 400, 100, 100}, {300, 100}, screen, {400, 400}},
        {"an owner at the right edge", {1000, 100, 280, 200}, {400, 100}, screen, {880, 150}},
        {"an owner partly off the bottom", {200, 900, 400, 400}, {300, 300}, screen, {250, 724}},
        {"an owner above the panel", {0, 0, 300, 40}, {200, 100}, panelled, {50, 30}},
        {"an owner off the left", {-500, 100, 400, 300}, {200, 100}, screen, {0, 200}},
        {"larger than the work area keeps its top-left on it", screen, {1400, 1100}, panelled, {0, 30}},
        {"on the second screen", second, {200, 100}, second, {1692, 334}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredTopLeft(c.Around, c.Frame, c.Screen), c.TopLeft) << c.Name;
}

} // namespace
} // namespace glimworth
