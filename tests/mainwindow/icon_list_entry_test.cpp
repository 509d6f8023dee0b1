/*
 * Tests one icon-list entry. PaintIconEntry draws the image two pixels below the top, centred in a
 * 256-pixel-wide entry over the entry's background, with the texts from IconEntryTexts below it.
 * The entry heights give GetIconListHeight and IconEntryTops, and ScrollValueShowing picks the
 * scroll value that brings an entry into view.
 */
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/icon_list_entry.h"

using namespace glimworth;

namespace {
constexpr int32_t ButtonFace = RGB(240, 240, 240);
constexpr int32_t Highlight = RGB(0, 120, 215);

// AddImage takes the largest coordinate, so a side of 16 is passed as 15.
IconDocument Images(std::initializer_list<std::pair<int, int16_t>> sidesAndDepths)
{
    IconDocument document;
    for (const auto& [side, depth] : sidesAndDepths)
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, 0);
    return document;
}

// Black text in an 8-point font over the given background.
QImage Entry(const IconDocument& document, int index, int32_t background = ButtonFace, bool aniMode = false)
{
    return PaintIconEntry(document, index, aniMode, {background, RGB(0, 0, 0)}, QFont("Tahoma", 8));
}

// True when any pixel in rows from up to, but not including, to differs from the background; that
// is how drawn text is found.
bool RowHasText(const QImage& entry, int from, int to, QRgb background)
{
    for (int y = from; y < to; ++y)
        for (int x = 0; x < entry.width(); ++x)
            if (entry.pixel(x, y) != background)
                return true;
    return false;
}
} // namespace

// An entry is the side plus 39 pixels tall: 16 gives 55, 1 gives 40 and 32 gives 71, and the tops
// are running sums of these. The 16-pixel image spans columns 120 to 135, (256 - 16) / 2 = 120,
// and rows 2 to 17. An index past the last image gives a null image.
TEST(IconListEntry, PlacesThePictureCentredUnderTwoPixels)
{
    IconDocument document = Images({{16, 32}, {1, 8}, {32, 32}});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            document.Pixel(0, x, y, 0) = RGB(255, 0, 0);
    document.Pixel(1, 0, 0, 0) = RGB(0, 0, 255);

    const QImage sixteen = Entry(document, 0);
    ASSERT_EQ(sixteen.size(), QSize(256, 55));
    EXPECT_EQ(sixteen.pixel(120, 2), qRgb(255, 0, 0));
    EXPECT_EQ(sixteen.pixel(135, 17), qRgb(255, 0, 0));
    EXPECT_EQ(sixteen.pixel(119, 2), qRgb(240, 240, 240));
    EXPECT_EQ(sixteen.pixel(136, 17), qRgb(240, 240, 240));

    const QImage one = Entry(document, 1);
    ASSERT_EQ(one.size(), QSize(256, 40));
    EXPECT_EQ(one.pixel(128, 2), qRgb(0, 0, 255));

    EXPECT_EQ(Entry(document, 2).height(), 71);
    EXPECT_EQ(GetIconListHeight(document), 55 + 40 + 71);
    EXPECT_EQ(IconEntryTops(document), (std::vector<int>{0, 55, 95}));
    // The box sits 21 pixels above the entry's bottom: 55 + 40 - 21 = 74.
    EXPECT_EQ(DelayBoxTop(55, 40), 55 + 40 - 19 - 2);
    EXPECT_TRUE(Entry(document, 3).isNull());
}

// The second channel holds transparency: 128 lets 128/255 of the background through, so black over
// 240 gives about 120, and over the highlight it gives (0, 60, 108). The inverse colour shows the
// background's complement: 255 - 240 = 15, or (255, 135, 40) over the highlight.
TEST(IconListEntry, BlendsTowardTheEntrysOwnBackground)
{
    IconDocument document = Images({{2, 32}});
    document.Pixel(0, 0, 0, 0) = RGB(0, 0, 0);
    document.Pixel(0, 0, 0, 1) = 128;
    document.Pixel(0, 1, 0, 0) = InverseColor;
    // x0 = 128 - 0.5 truncated = 127
    EXPECT_EQ(Entry(document, 0).pixel(127, 2), qRgb(120, 120, 120));
    EXPECT_EQ(Entry(document, 0).pixel(128, 2), qRgb(15, 15, 15));
    EXPECT_EQ(Entry(document, 0).pixel(127, 3), qRgb(240, 240, 240)) << "transparent shows the background";
    EXPECT_EQ(Entry(document, 0, Highlight).pixel(127, 2), qRgb(0, 60, 108));
    EXPECT_EQ(Entry(document, 0, Highlight).pixel(128, 2), qRgb(255, 135, 40));
}

// Outside frame mode, a 16-pixel image has its size line at 23 and its depth line at 36. Depth 32
// reads Alpha, compression adds - Compressed, and depth 7 gives an empty line. In frame mode a
// single line, the frame number counted from 1, starts at the largest y plus 5.
TEST(IconListEntry, TextsSizeAndDepthOrFrameNumber)
{
    IconDocument document = Images({{16, 32}, {256, 32}, {32, 7}});
    document.Info(1).Compressed = 1;
    const auto lines = IconEntryTexts(document, 0, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, "16 x 16");
    EXPECT_EQ(lines[0].Top, 23);
    EXPECT_EQ(lines[1].Text, "Alpha");
    EXPECT_EQ(lines[1].Top, 36);
    EXPECT_EQ(IconEntryTexts(document, 1, false)[1].Text, "Alpha - Compressed");
    EXPECT_EQ(IconEntryTexts(document, 2, false)[1].Text, "");

    const auto frame = IconEntryTexts(document, 2, true);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].Text, "Frame 3");
    EXPECT_EQ(frame[0].Top, 31 + 5);

    // The texts are drawn below the picture, in their rows.
    const QRgb face = qRgb(240, 240, 240);
    const QImage icon = Entry(document, 0);
    EXPECT_TRUE(RowHasText(icon, 23, 36, face));
    EXPECT_TRUE(RowHasText(icon, 36, 55, face));
    const QImage ani = Entry(document, 0, ButtonFace, true);
    EXPECT_TRUE(RowHasText(ani, 20, 33, face));
    EXPECT_FALSE(RowHasText(ani, 36, 55, face)) << "no depth line for a frame";
}

TEST(IconListEntry, CaptionCountsImagesOrFrames)
{
    EXPECT_EQ(IconListCaption(3, false), "Icon List (3):");
    EXPECT_EQ(IconListCaption(3, true), "Frame List (3):");
}

// The cases fit steps of ten pixels, the value times ten being the offset. An entry inside offset
// to offset + view gives nullopt. One above shows its top rounded down to a step, so 105 gives 10.
// One below brings its bottom in: 971 - 400 = 571, rounded up, gives 58. A tall entry shows its
// top, and Maximum caps the value.
TEST(IconListEntry, TheListScrollsByStepsToShowAnEntry)
{
    const struct {
        const char* Name;
        int Top, Bottom, Offset, View, Maximum;
        std::optional<int> Value;
    } cases[] = {
        {"shown already", 100, 171, 50, 400, 100, std::nullopt},
        {"shown already, between two steps", 55, 110, 55, 400, 100, std::nullopt},
        {"above: its top at the view's top", 0, 71, 500, 400, 100, 0},
        {"above, between two steps: its top just in view", 105, 176, 500, 400, 100, 10},
        {"below: its bottom just in view", 900, 971, 0, 400, 100, 58},
        {"taller than the view: its top", 900, 1195, 0, 200, 100, 90},
        {"the bar's range holds", 900, 971, 0, 400, 50, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollValueShowing(c.Top, c.Bottom, c.Offset, c.View, c.Maximum), c.Value) << c.Name;
}
