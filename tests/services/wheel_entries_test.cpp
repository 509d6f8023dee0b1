#include "glimworth/services/wheel_entries.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(WheelEntries, MovesByWholeAndPartEntries)
{
    const EntryEdges equal{0, 3.8};
    const EntryEdges mixed{0, 7.1, 15.8, 21.3}; // entries 71, 87 and 55 pixels high, steps of 10
    const struct {
        const EntryEdges& Edges;
        double Position;
        double Entries;
        double Expected;
    } cases[] = {
        {equal, 0, 3, 11.4},
        {equal, 11.4, -3, 0},
        {equal, 3, 0.5, 4.9},          // from inside an entry
        {equal, 0, -1, -3.8},          // before the start: the bar's range holds it
        {mixed, 0, 1, 7.1},
        {mixed, 0, 2, 15.8},
        {mixed, 7.1, 0.5, 11.45},      // half of the second entry
        {mixed, 3.55, 1, 11.45},       // from half the first to half the second
        {mixed, 15.8, -2, 0},
        {mixed, 15.8, 3, 32.3},        // past the last edge the last size goes on
        {mixed, 30, -1, 24.5},
        {EntryEdges{5}, 7, 3, 7},     // no size: nothing moves
        {EntryEdges{0, 0, 4}, 1, 3, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MoveByEntries(c.Edges, c.Position, c.Entries), c.Expected, 1e-9)
            << c.Position << " by " << c.Entries;
}

} // namespace
} // namespace glimworth
