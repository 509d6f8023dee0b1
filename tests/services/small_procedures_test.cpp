/*
 * Tests small helpers: half-even rounding, colour packing, inversion, blending and reduction to
 * mono or sixteen colours, proportional scaling into a box, text replacement and integer checks,
 * and path and file helpers on a temporary folder.
 */
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/scale_to_fit.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "support/temp_folder.h"

namespace glimworth {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while values just off
    // the half round normally.
    const double halves[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& row : halves)
        EXPECT_EQ(RoundHalfEven(row[0]), row[1]) << row[0];
    // IntFloor rounds toward minus infinity and FixTruncate toward zero, which differ only for
    // negative values.
    EXPECT_EQ(IntFloor(-2.5), -3);
    EXPECT_EQ(FixTruncate(-2.5), -2);
}

TEST(ColourProcedures, ChannelsAndInversion)
{
    const int32_t color = RGB(10, 20, 30);
    EXPECT_EQ(GetRed(color), 10);
    EXPECT_EQ(GetGreen(color), 20);
    EXPECT_EQ(GetBlue(color), 30);
    // Each channel is inverted as 255 minus itself: 255 minus 10 is 245.
    EXPECT_EQ(InvertColor(color), RGB(245, 235, 225));
    EXPECT_EQ(GetRed(TransparentColor), 248) << "the low byte of any value";
}

TEST(ColourProcedures, BlendColors)
{
    const int32_t black = RGB(0, 0, 0);
    const int32_t white = RGB(255, 255, 255);
    // The weight is the share of the second colour out of 255. Weights are clamped to 255 at the
    // top, and 1 or below counts as none.
    EXPECT_EQ(BlendColors(black, white, 128), RGB(128, 128, 128));
    EXPECT_EQ(BlendColors(black, white, 1), black);
    EXPECT_EQ(BlendColors(black, white, 2), RGB(2, 2, 2));
    EXPECT_EQ(BlendColors(black, white, 300), white);
    EXPECT_EQ(BlendColors(black, white, -5), black);
    // Blending with TransparentColor or InverseColor gives 0 rather than a mixed colour.
    EXPECT_EQ(BlendColors(white, TransparentColor, 100), 0);
    EXPECT_EQ(BlendColors(white, InverseColor, 100), 0);
    // For 200 toward 100 at weight 51, red is 200 - 100*51/255 = 180, and green is 10 + 10*51/255
    // = 12.
    EXPECT_EQ(BlendColors(RGB(200, 10, 0), RGB(100, 20, 0), 51), RGB(180, 12, 0));
    EXPECT_EQ(ClampBlendWeight(300), 255);
    EXPECT_EQ(ClampBlendWeight(1), 0);
}

TEST(ColourProcedures, MonoAndSixteenColours)
{
    // These two colours differ by one in red and fall on either side of the black-or-white cut.
    EXPECT_EQ(GetMonoColor(RGB(128, 127, 128)), RGB(255, 255, 255));
    EXPECT_EQ(GetMonoColor(RGB(127, 127, 128)), RGB(0, 0, 0));
    const int32_t cases[][2] = {
        {RGB(100, 200, 50), RGB(255, 255, 0)},  // (128, 255, 0): one of each level
        {RGB(150, 150, 150), RGB(192, 192, 192)},
        {RGB(128, 128, 130), RGB(128, 128, 128)},
        {RGB(0, 128, 255), RGB(0, 255, 255)},
        {RGB(255, 0, 128), RGB(255, 0, 255)},
        {RGB(100, 255, 255), RGB(0, 255, 255)},
        {RGB(255, 100, 100), RGB(128, 128, 128)},
        {RGB(255, 100, 255), RGB(255, 0, 255)},
        {RGB(255, 255, 100), RGB(255, 255, 0)},
        {RGB(250, 250, 250), RGB(255, 255, 255)},
        {RGB(80, 81, 191), RGB(0, 128, 128)},
        {RGB(20, 30, 200), RGB(0, 0, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNearest16Color(c[0]), c[1]) << GetRed(c[0]) << "," << GetGreen(c[0]) << "," << GetBlue(c[0]);
}

TEST(ScaleToFit, KeepsProportionsWithThePercentRounding)
{
    struct Case {
        double Width, Height, Box;
        int16_t FitWidth, FitHeight;
    };
    // Sizes come from a whole-number percentage rather than the exact ratio. For example, 300 by
    // 200 into a box of 128 gives a height of 86, where 200*128/300 would be 85.3, and a square of
    // 299 into 31 gives 30. Small pictures are scaled up to the box, and a zero width gives zero
    // both ways.
    const Case cases[] = {
        {299, 299, 31, 30, 30}, {399, 199, 300, 300, 149}, {300, 200, 128, 128, 86},
        {100, 100, 300, 300, 300}, {1, 1, 300, 300, 300}, {0, 10, 32, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleWidthToFit(c.Width, c.Height, c.Box), c.FitWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(ScaleHeightToFit(c.Width, c.Height, c.Box), c.FitHeight) << c.Width << "x" << c.Height;
    }
}

TEST(TextProcedures, ReplaceText)
{
    EXPECT_EQ(ReplaceText("a&b", "&", "&amp;"), "a&amp;b");
    // A start of 1 and a count of -1 replace every match. Only IgnoreCase lets "a" match "A".
    EXPECT_EQ(ReplaceText("Abc", "a", "x", 1, -1, TextCompare::IgnoreCase), "xbc");
    EXPECT_EQ(ReplaceText("Abc", "a", "x", 1, -1, TextCompare::Exact), "Abc");
    // Starting at the second character and replacing once changes only the middle "a".
    EXPECT_EQ(ReplaceText("aaa", "a", "b", 2, 1), "aba");
    // Inserted text is not searched again, so a replacement that contains the search text cannot
    // loop.
    EXPECT_EQ(ReplaceText("Save %f?", "%f", "%f%f"), "Save %f%f?");
    // An empty search text or a start past the end returns the input unchanged.
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceText("abc", "a", "x", 10), "abc");
}

TEST(TextProcedures, IsValidInteger)
{
    // A value is accepted if it rounds half-even into -32768 to 32767, with spaces, a sign and an
    // exponent allowed. So -32768.5 passes, but 32767.5 rounds to 32768 and fails.
    for (const char* valid : {"32767", "12.5", "-32768", " 7 ", "+3", "32766.5e0", "-32768.5", "1e3"})
        EXPECT_TRUE(IsValidInteger(std::string(valid))) << valid;
    for (const char* invalid : {"32768", "abc", "", " ", "-32769", "32767.5", "1e5", "inf", "nan", "12a", "1,5"})
        EXPECT_FALSE(IsValidInteger(std::string(invalid))) << invalid;
}

TEST(TextProcedures, TrimSpacesTrimsBlanksOnly)
{
    // Only spaces are trimmed; a leading tab stays.
    EXPECT_EQ(TrimSpaces("  /c x  "), "/c x");
    EXPECT_EQ(TrimSpaces("\t<a> "), "\t<a>");
    EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(PathProcedures, NamesAndFolders)
{
    EXPECT_EQ(GetFileName("/a/b.ico"), "b.ico");
    // The folder part keeps its trailing slash, and a bare name has an empty folder.
    EXPECT_EQ(GetFilePath("/a/b.ico"), "/a/");
    EXPECT_EQ(GetFileName("b.ico"), "b.ico");
    EXPECT_EQ(GetFilePath("b.ico"), "");
    // Despite its name, AddBackslash trims the path and appends a forward slash only when none is
    // there. An empty path stays empty rather than becoming the root.
    EXPECT_EQ(AddBackslash(" /x "), "/x/");
    EXPECT_EQ(AddBackslash("/x/"), "/x/");
    EXPECT_EQ(AddBackslash(""), "");
}

TEST(PathProcedures, FileTests)
{
    TempFolder folder;
    const auto file = folder.Write("a.ico", "x");
    const auto folderPath = folder.Path().string();
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(PathExists(file));
    EXPECT_FALSE(FileExists(folderPath));
    EXPECT_TRUE(PathExists(folderPath));
    EXPECT_FALSE(FileExists(folder.File("missing")));
    EXPECT_FALSE(PathExists(""));
    // The same file is recognised through a different spelling of its path.
    EXPECT_TRUE(IsSameFile(file, folderPath + "/./a.ico"));
    EXPECT_FALSE(IsSameFile(file, folder.Write("b.ico", "x")));
    // Two paths to a missing file are not the same file.
    EXPECT_FALSE(IsSameFile(folder.File("missing"), folder.File("missing"))) << "no file, nothing to lose";
    KillFile(file);
    EXPECT_FALSE(PathExists(file));
    KillFile(file);        // already gone: nothing happens
    KillFile(folderPath);  // a folder is not a file
    EXPECT_TRUE(PathExists(folderPath));
}

} // namespace
} // namespace glimworth
