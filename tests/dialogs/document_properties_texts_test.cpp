/*
 * Checks the texts and pictures of the document and image property pages. These include sizes in
 * bytes and kilobytes with the locale's decimal mark, icon counts, animation durations, and rates
 * in jiffies of 1/60 second. They also include palette names and the image drawn over the dialog's
 * background.
 */
#include "glimworth/dialogs/document_properties_texts.h"

#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

// The C locale prints a point as its decimal mark, German a comma.
const QLocale C = QLocale::c();
const QLocale German(QLocale::German, QLocale::Germany);

// Rate is set after AddImage through LastIcon, the image just added.
IconDocument Document(std::initializer_list<IconImageInfo> images)
{
    IconDocument document;
    for (const IconImageInfo& info : images) {
        document.AddImage(info.MaxX, info.MaxY, info.BitDepth, info.Compressed);
        document.Info(document.LastIcon).Rate = info.Rate;
    }
    return document;
}

// MaxX and MaxY are the last pixel index, one less than the side.
IconImageInfo Image(int side, int16_t depth, int16_t rate = 0, int16_t compressed = 0)
{
    return IconImageInfo{static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, rate, compressed};
}

TEST(DocumentPropertiesTexts, OneAlphaIcon)
{
    const IconDocument document = Document({Image(32, 32)});
    ASSERT_EQ(PropRBytes(document, 0), 4264);
    // 4286 / 1024 = 4.19, shown with one decimal.
    for (const auto& [locale, kilobytes] : {std::pair{C, "4.2 KB"}, std::pair{German, "4,2 KB"}}) {
        const DocumentPropertiesTexts texts = DocumentTexts(document, locale);
        EXPECT_EQ(texts.Entries, (std::vector<std::string>{"32 x 32   Alpha"}));
        EXPECT_EQ(texts.TotalSize, kilobytes);
        EXPECT_FALSE(texts.ShowCompressionNote);
        EXPECT_EQ(texts.Icons, "1 Icon");
        EXPECT_EQ(texts.FileName, "untitled");
        const ImagePropertiesTexts image = ImageTexts(document, 0, locale);
        EXPECT_EQ(image.Size, std::string("4286 bytes (") + kilobytes + ")");
        EXPECT_EQ(image.Palette, "32 bit");
    }
}

TEST(DocumentPropertiesTexts, Figures)
{
    // A whole number of kilobytes shows no decimals.
    EXPECT_EQ(ByteSizeText(1024, C), "1024 bytes (1 KB)");
    EXPECT_EQ(ByteSizeText(1024, German), "1024 bytes (1 KB)");
    // 1234567 / 1024 = 1205.6, and neither figure gets a thousands separator.
    EXPECT_EQ(ByteSizeText(1234567, German), "1234567 bytes (1205,6 KB)") << "no grouping";

    IconDocument frames = Document({Image(32, 4, 10), Image(32, 4, 10), Image(32, 4, 10)});
    frames.FileName = "/home/a/walk.ani";
    frames.FileNamed = true;
    const DocumentPropertiesTexts texts = DocumentTexts(frames, C);
    EXPECT_EQ(texts.Icons, "3 Icons");
    // Three frames of 10 jiffies make 30 / 60 = 0.5 seconds; a single frame is 10 / 60 = 0.17
    // seconds.
    EXPECT_EQ(texts.Duration, "0.5 seconds");
    EXPECT_EQ(texts.FileName, "walk.ani");
    EXPECT_EQ(ImageTexts(frames, 1, C).Rate, "10 jiffies  (0.17 seconds)");
    EXPECT_EQ(ImageTexts(frames, 1, German).Rate, "10 jiffies  (0,17 seconds)");
    EXPECT_EQ(DocumentTexts(frames, German).Duration, "0,5 seconds");
    // Depth 4 is named by its 16 colours.
    EXPECT_EQ(ImageTexts(frames, 1, C).Palette, "16 Colors");
}

TEST(DocumentPropertiesTexts, CompressedImagesAreCountedUncompressedAndStarred)
{
    // Compressed images are counted at their uncompressed size. Their size text gets one star and
    // the total gets two, while the ANI size and uncompressed images get none.
    const IconDocument document = Document({Image(256, 32, 0, 1), Image(48, 8), Image(256, 32, 0, 1)});
    const DocumentPropertiesTexts texts = DocumentTexts(document, C);
    EXPECT_TRUE(texts.ShowCompressionNote);
    EXPECT_EQ(texts.TotalSize.substr(texts.TotalSize.size() - 4), "KB**");
    const ImagePropertiesTexts image = ImageTexts(document, 0, C);
    // 270398 / 1024 = 264.06, shown as 264.1.
    EXPECT_EQ(image.Size, "270398 bytes (264.1 KB)*");
    EXPECT_EQ(image.SizeANI, "270398 bytes (264.1 KB)");
    EXPECT_EQ(ImageTexts(document, 1, C).Size.back(), ')');
}

TEST(DocumentPropertiesTexts, RoundsHalfAwayFromZeroUnlessTheWholePartIsLong)
{
    struct Case {
        double Value;
        int Decimals;
        double Expected;
    };
    // Halves round away from zero for both signs. A whole part of six digits is returned
    // unrounded, while one of five digits still rounds.
    const Case cases[] = {
        {4.185546875, 1, 4.2}, {10 / 60.0, 2, 0.17}, {0.25, 1, 0.3}, {-0.25, 1, -0.3}, {2.5, 0, 3},
        {1.0, 1, 1.0},         {123456.78, 1, 123456.78}, {12345.678, 1, 12345.7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PropertiesRound(c.Value, c.Decimals), c.Expected) << c.Value;
    // Only the depths shown here map to names; 7 gives an empty text.
    EXPECT_EQ(NumberColors(1), "2 Colors");
    EXPECT_EQ(NumberColors(8), "256 Colors");
    EXPECT_EQ(NumberColors(24), "24 bit");
    EXPECT_EQ(NumberColors(7), "");
}

TEST(DocumentPropertiesTexts, PicturesBlendOverTheDialogBackground)
{
    IconDocument document = Document({Image(32, 32)});
    const int32_t background = RGB(240, 240, 240);
    // Plane 0 holds the colour and plane 1 the transparency, where 255 is fully transparent.
    document.Pixel(0, 0, 0, 0) = RGB(255, 0, 0);
    document.Pixel(0, 1, 0, 0) = InverseColor;
    document.Pixel(0, 2, 0, 0) = RGB(0, 0, 0);
    document.Pixel(0, 2, 0, 1) = 255;
    document.Pixel(0, 3, 0, 0) = RGB(0, 0, 0);
    document.Pixel(0, 3, 0, 1) = 128;
    const PropertiesPictures pictures = ImagePictures(document, 0, background);
    ASSERT_EQ(pictures.Icon.size(), QSize(48, 48));
    ASSERT_EQ(pictures.IconANI.size(), QSize(32, 32));
    // A 32 x 32 image starts at (8, 8) of the 48 x 48 box, at (0, 0) of the other.
    EXPECT_EQ(pictures.Icon.pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(pictures.Icon.pixel(7, 8), qRgb(240, 240, 240));
    EXPECT_EQ(pictures.IconANI.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pictures.Icon.pixel(9, 8), qRgb(240, 240, 240)) << "inverse shows the background";
    EXPECT_EQ(pictures.Icon.pixel(10, 8), qRgb(240, 240, 240));
    // Black at transparency 128 over 240 gives 240 x 128 / 255 = 120.5, shown as 120.
    EXPECT_EQ(pictures.Icon.pixel(11, 8), qRgb(120, 120, 120));
    EXPECT_EQ(pictures.IconANI.pixel(11 - 8, 0), qRgb(120, 120, 120));
    EXPECT_EQ(pictures.Icon.pixel(8 + 31, 8 + 31), qRgb(240, 240, 240)) << "the rest is transparent";
}

} // namespace
} // namespace glimworth
