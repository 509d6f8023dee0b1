#include "glimworth/services/wheel_entries.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

// Edges every `size` pixels, count entries long.
EntryEdges Equal(int count, int size)
{
    EntryEdges edges;
    for (int i = 0; i <= count; ++i)
        edges.push_back(i * size);
    return edges;
}

TEST(WheelEntries, WholeNotchesLandOnEntryStartsToThePixel)
{
    const EntryEdges icons16 = Equal(40, 55);                // 16 x 16 images
    const EntryEdges mixed{0, 71, 158, 213, 284, 371, 426}; // 32, 48 and 16 pixels high, twice
    const EntryEdges tall{0, 55, 350, 405, 460, 515};       // a 256 x 256 image, 295 high, second
    const EntryEdges tallest{0, 55, 606, 661};              // one 551 high: three parts in a view of 200
    const struct {
        const char* Name;
        const EntryEdges& Edges;
        int View;
        int Offset;
        double Entries;
        int Expected;
    } cases[] = {
        {"three 16 x 16 entries", icons16, 400, 0, 3, 165},
        {"and three more", icons16, 400, 165, 3, 330},
        {"one", icons16, 400, 0, 1, 55},
        {"back", icons16, 400, 330, -3, 165},
        {"mixed heights", mixed, 400, 0, 3, 213},
        {"mixed, from the second", mixed, 400, 71, 3, 284},
        {"mixed, back", mixed, 400, 371, -1, 284},
        {"equal entries told by their size", EntryEdges{0, 38}, 365, 76, 3, 190},
        {"from between two entries, the one partly gone counts first", icons16, 400, 30, 3, 165},
        {"and back", icons16, 400, 30, -3, 0},
        {"from between two steps of a bar", icons16, 400, 60, 1, 110},
        {"a tile taller than the view holds at its top", tall, 200, 0, 3, 55},
        {"then shows its end at the view's end", tall, 200, 55, 3, 150},
        {"then the next entry's top", tall, 200, 150, 3, 350},
        {"then whole entries again", tall, 200, 350, 3, 515},
        {"back up: no further than a view", tall, 200, 405, -3, 350},
        {"then its end at the view's end", tall, 200, 350, -3, 150},
        {"then its top", tall, 200, 150, -3, 55},
        {"a part a view long", tallest, 200, 55, 3, 255},
        {"the next", tallest, 200, 255, 1, 406},
        {"and back by parts", tallest, 200, 406, -3, 255},
        {"never more than a view on", Equal(10, 150), 400, 0, 3, 300},
        {"nor back", Equal(10, 150), 400, 600, -3, 300},
        {"the range holds it at its end", icons16, 400, 1980, 3, 2000},
        {"and at its start", icons16, 400, 55, -3, 0},
        {"no size: nothing moves", EntryEdges{5}, 400, 7, 3, 7},
        {"no entries: nothing moves", EntryEdges{}, 400, 7, 3, 7},
    };
    for (const auto& c : cases) {
        WheelCourse course;
        EXPECT_EQ(course.Turn(c.Edges, c.View, c.Offset, c.Entries, 0, 2000), c.Expected) << c.Name;
    }
}

TEST(WheelEntries, PartsOfANotchAddUpWithoutError)
{
    const EntryEdges icons16 = Equal(40, 55);
    WheelCourse course;
    int offset = 0;
    // Eight turns of an eighth of a notch, each of three entries: one notch.
    for (int part = 0; part < 8; ++part)
        offset = course.Turn(icons16, 400, offset, 3.0 / 8, 0, 2000);
    EXPECT_EQ(offset, 165);
    // A third of an entry at a time, thirty times over: no drift.
    for (int part = 0; part < 30; ++part)
        offset = course.Turn(icons16, 400, offset, 1.0 / 3, 0, 2000);
    EXPECT_EQ(offset, 165 + 10 * 55);
    for (int part = 0; part < 30; ++part)
        offset = course.Turn(icons16, 400, offset, -1.0 / 3, 0, 2000);
    EXPECT_EQ(offset, 165);

    // A list moved otherwise in between starts anew from where it is.
    offset = course.Turn(icons16, 400, 100, 0.5, 0, 2000);
    EXPECT_EQ(offset, 100) << "half an entry from the first entry's start is not yet past 100";
    offset = course.Turn(icons16, 400, offset, 0.5, 0, 2000);
    EXPECT_EQ(offset, 110);

    // After the range held it at the end, the way back lands on entries.
    offset = course.Turn(icons16, 400, 1960, 3, 0, 1984);
    EXPECT_EQ(offset, 1984);
    EXPECT_EQ(course.Turn(icons16, 400, offset, -3, 0, 1984), 34 * 55);
}

TEST(WheelEntries, PlacesOfATallTileSpanIt)
{
    const WheelStops stops(EntryEdges{0, 55, 606, 661}, 200);
    const struct {
        double Count;
        double Offset;
    } places[] = {{0, 0}, {1, 55}, {2, 255}, {3, 406}, {4, 606}, {5, 661}, {6, 716}, {-1, -55}, {1.5, 155}};
    for (const auto& place : places) {
        EXPECT_DOUBLE_EQ(stops.OffsetAt(place.Count), place.Offset) << place.Count;
        EXPECT_DOUBLE_EQ(stops.CountAt(place.Offset), place.Count) << place.Offset;
    }
}

} // namespace
} // namespace glimworth
