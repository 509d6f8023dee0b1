/*
 * Checks SequenceStrip, the ordered list of frame indexes shown as a film strip. It covers the
 * stored text form, where dragged cells and thumbnails land, the cell limit, width and scrolling,
 * and the thumbnails drawn for it. Strips are built either from stored text checked against a
 * document or directly from frame numbers with AddFrame. The x positions in the drop cases follow
 * the 38-pixel pitch that the limit test pins down.
 */
#include "glimworth/dialogs/sequence_strip.h"

#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

// Builds a document of count square frames, passing side - 1 for each axis as the last pixel
// index.
IconDocument Frames(int count, int side = 32)
{
    IconDocument document;
    for (int i = 0; i < count; ++i)
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
    return document;
}

SequenceStrip StripOf(std::vector<int> cells)
{
    SequenceStrip strip;
    for (int frame : cells)
        strip.AddFrame(frame);
    return strip;
}

TEST(SequenceStrip, ReadsAndWritesTheStoredOrder)
{
    const IconDocument document = Frames(3);
    SequenceStrip strip;
    // Each entry ends in a comma, and a frame may repeat.
    strip.Load("2,0,0,", document);
    EXPECT_EQ(strip.Cells(), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(strip.Sequence(), "2,0,0,");

    // Entries that name no frame or are no number are skipped; a last entry
    // without its comma is no entry.
    strip.Load("2,x,7,-1,1.5,,1,0", document);
    // Only 2 and 1 survive: 7 names no frame of three, x, -1, 1.5 and the empty entry are no frame
    // numbers, and the final 0 lacks its comma.
    EXPECT_EQ(strip.Cells(), (std::vector<int>{2, 1}));
    strip.Load("", document);
    EXPECT_EQ(strip.Sequence(), "");
}

TEST(SequenceStrip, Drops)
{
    struct Case {
        const char* Name;
        std::vector<int> Before;
        bool Cell;  // a film cell is dragged, else a thumbnail
        int Source; // its cell index, or the thumbnail's frame
        int X;      // where on the strip
        std::vector<int> After;
    };
    // With a pitch of 38, x 38 is the second cell's left edge and x 34 lies in the gap after the
    // first cell; both insert before the second cell.
    const Case cases[] = {
        {"thumbnail on the second cell", {0, 1, 2}, false, 5, 38, {0, 5, 1, 2}},
        {"thumbnail in the gap behind the first cell", {0, 1, 2}, false, 5, 34, {0, 5, 1, 2}},
        {"thumbnail behind the last cell", {0, 1, 2}, false, 5, 3 * 38 + 10, {0, 1, 2, 5}},
        {"thumbnail far behind", {0, 1, 2}, false, 5, 900, {0, 1, 2, 5}},
        {"thumbnail on the empty strip", {}, false, 4, 20, {4}},
        {"first cell into the gap behind the fourth", {0, 1, 2, 3}, true, 0, 3 * 38 + 34, {1, 2, 3, 0}},
        {"fourth cell into the gap behind the first", {0, 1, 2, 3}, true, 3, 34, {3, 0, 1, 2}},
        {"cell into the gap behind itself", {0, 1, 2, 3}, true, 1, 38 + 34, {0, 1, 2, 3}},
        {"cell behind the end", {0, 1, 2, 3}, true, 1, 1000, {0, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SequenceStrip strip = StripOf(c.Before);
        // Both drop calls report success in every case here, even the one that leaves the order as
        // it was.
        EXPECT_TRUE(c.Cell ? strip.DropCell(c.Source, c.X) : strip.DropThumbnail(c.Source, c.X));
        EXPECT_EQ(strip.Cells(), c.After);
    }

    // A cell dropped on a cell takes its place; a cell dropped back on the
    // icon list goes.
    SequenceStrip strip = StripOf({0, 1, 2, 3});
    // MoveIcon takes a source cell index and a target index; an equal pair or a negative source
    // changes nothing.
    strip.MoveIcon(0, 3);
    EXPECT_EQ(strip.Cells(), (std::vector<int>{1, 2, 3, 0}));
    strip.MoveIcon(3, 0);
    EXPECT_EQ(strip.Cells(), (std::vector<int>{0, 1, 2, 3}));
    strip.MoveIcon(2, 2);
    strip.MoveIcon(-1, 2);
    EXPECT_EQ(strip.Cells(), (std::vector<int>{0, 1, 2, 3}));
    strip.RemoveIcon(1);
    EXPECT_EQ(strip.Cells(), (std::vector<int>{0, 2, 3}));
}

TEST(SequenceStrip, HoldsAtMost863Cells)
{
    const IconDocument document = Frames(2);
    std::string stored;
    // 900 entries of frame 1 are more than the strip can take, so Load stops at MaxCells.
    for (int i = 0; i < 900; ++i)
        stored += "1,";
    SequenceStrip strip;
    strip.Load(stored, document);
    EXPECT_EQ(strip.Count(), SequenceStrip::MaxCells);
    // 862 × 38 = 32756, just under the 32767 limit of a signed 16-bit coordinate.
    EXPECT_EQ((strip.Count() - 1) * SequenceStrip::Pitch, 32756) << "the last cell's left edge";
    // A full strip refuses new frames from both paths but still lets an existing cell move to the
    // end.
    EXPECT_FALSE(strip.AddFrame(0));
    EXPECT_FALSE(strip.DropThumbnail(0, 0));
    EXPECT_EQ(strip.Count(), SequenceStrip::MaxCells);
    EXPECT_EQ(strip.Cells().front(), 1);
    EXPECT_TRUE(strip.DropCell(0, strip.EndX())) << "moving stays possible";
    EXPECT_EQ(strip.Count(), SequenceStrip::MaxCells);
}

TEST(SequenceStrip, WidthAndScrolling)
{
    const SequenceStrip four = StripOf({0, 1, 2, 3});
    // Width is one pitch more than the cells take: 4 cells give 5 × 38 = 190, and 10 give 11 × 38
    // = 418.
    EXPECT_EQ(four.Width(), 190);
    EXPECT_FALSE(four.ScrollEnabled());
    const SequenceStrip ten = StripOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(ten.Width(), 418);
    // Only the ten-cell strip scrolls, with ScrollMax 5; StripLeftAt gives the strip's left edge
    // for a scroll value, 5 at 0 and -45 at 5.
    EXPECT_TRUE(ten.ScrollEnabled());
    EXPECT_EQ(ten.ScrollMax(), 5);
    EXPECT_EQ(SequenceStrip::StripLeftAt(5), -45);
    EXPECT_EQ(SequenceStrip::StripLeftAt(0), 5);

    EXPECT_EQ(IconListScrollMax(9, 371), 0) << "nine thumbnails fit";
    EXPECT_EQ(IconListScrollMax(10, 371), 1);
    EXPECT_EQ(IconListScrollMax(175, 371), 628);
}

TEST(SequenceStrip, ThumbnailsFadeTowardWhite)
{
    // A 48-pixel frame shows that only its top-left 32 × 32 is used: (32, 32) is set like (31, 31)
    // but falls outside the thumbnail.
    IconDocument document = Frames(1, 48);
    document.Pixel(0, 0, 0, 0) = RGB(0, 0, 255);
    document.Pixel(0, 1, 0, 0) = InverseColor;
    document.Pixel(0, 2, 0, 0) = RGB(0, 0, 0);
    // Plane 1 set to 128 on black is expected to show as mid grey, half way toward white.
    document.Pixel(0, 2, 0, 1) = 128;
    document.Pixel(0, 31, 31, 0) = RGB(1, 2, 3);
    document.Pixel(0, 32, 32, 0) = RGB(1, 2, 3);
    const QImage thumbnail = SequenceThumbnail(document, 0);
    ASSERT_EQ(thumbnail.size(), QSize(32, 32));
    EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(thumbnail.pixel(1, 0), qRgb(0, 0, 0)) << "inverse shows black";
    EXPECT_EQ(thumbnail.pixel(2, 0), qRgb(128, 128, 128));
    // Pixel (3, 0) is left as AddImage made it, and the test expects it to read as transparent.
    EXPECT_EQ(thumbnail.pixel(3, 0), qRgb(255, 255, 255)) << "transparent shows white";
    EXPECT_EQ(thumbnail.pixel(31, 31), qRgb(1, 2, 3)) << "the top-left 32 x 32 of a larger frame";
}

} // namespace
} // namespace glimworth
