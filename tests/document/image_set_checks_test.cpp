/*
 * Checks the image-set rules of an icon document: whether any image is blank, whether the images
 * stand in the standard order, and which template of formats the images match. DocumentOf builds a
 * document from short lists of side and depth, and AddTemplate appends an entry to a
 * TemplateTable. Each test can therefore state its images and its templates as lists of formats
 * and compare what the checks return.
 */
#include <gtest/gtest.h>

#include "glimworth/document/image_set_checks.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/document/template_match.h"

using namespace glimworth;

namespace {
// One image format in these tests: a square side in pixels, a bit depth, and a compressed flag
// that is 0 unless given.
struct Format {
    int Side;
    int16_t Depth;
    int16_t Compressed = 0;
};

// Each image is stored by its largest coordinate, Side - 1, so a 32-pixel image has 31 as both
// maxima. Its top-left pixel is set to RGB(1, 2, 3) so that a new image does not count as blank.
IconDocument DocumentOf(std::initializer_list<Format> formats)
{
    IconDocument document;
    // Starts with no images, so the list given is the whole set.
    document.ClearImages();
    for (const Format& f : formats) {
        document.AddImage(static_cast<int16_t>(f.Side - 1), static_cast<int16_t>(f.Side - 1), f.Depth, f.Compressed);
        document.Pixel(document.LastIcon, 0, 0, PixelSlab::ColourPlane) = RGB(1, 2, 3);
    }
    return document;
}

// Fills the slot after TemplateCount and raises the count. LastFormat starts at -1, so the first
// pre-increment writes Formats[0] and LastFormat ends as the index of the last format.
void AddTemplate(TemplateTable& table, std::initializer_list<Format> formats)
{
    TemplateEntry& entry = table.TemplateList[static_cast<std::size_t>(++table.TemplateCount)];
    entry.LastFormat = -1;
    for (const Format& f : formats)
        entry.Formats[static_cast<std::size_t>(++entry.LastFormat)] =
            TemplateFormat{static_cast<int16_t>(f.Side - 1), static_cast<int16_t>(f.Side - 1), f.Depth, f.Compressed};
}
} // namespace

// Only image 1, the 32-pixel one, is changed. Clearing its one set pixel makes its whole area
// TransparentColor, which is enough for BlankImages to return true even though image 0 is not
// blank. An InverseColor pixel, or a document with no images, gives false.
TEST(ImageSetChecks, BlankImageIsOneWhoseWholeAreaIsTransparentColor)
{
    IconDocument document = DocumentOf({{16, 32}, {32, 32}});
    EXPECT_FALSE(BlankImages(document));
    document.Pixel(1, 0, 0, PixelSlab::ColourPlane) = TransparentColor;
    document.Pixel(1, 31, 31, PixelSlab::TransparencyPlane) = 255; // the transparency plane is not looked at
    EXPECT_TRUE(BlankImages(document));
    document.Pixel(1, 31, 31, PixelSlab::ColourPlane) = InverseColor;
    EXPECT_FALSE(BlankImages(document));
    EXPECT_FALSE(BlankImages(DocumentOf({})));
}

TEST(ImageSetChecks, StandardOrderIsDepthUpThenTallestFirst)
{
    EXPECT_TRUE(IconsAreSorted(DocumentOf({})));
    // Depths 1, 1, 4, 8, 32, 32 never go down. Within depth 1 the 48 comes before the 16, and the
    // compressed 256 stands before the 16 at depth 32 as the taller one.
    EXPECT_TRUE(IconsAreSorted(DocumentOf({{48, 1}, {16, 1}, {32, 4}, {48, 8}, {256, 32, 1}, {16, 32}})));
    EXPECT_TRUE(IconsAreSorted(DocumentOf({{16, 8}, {16, 8}})));
    // Same depth, but the shorter image comes first.
    EXPECT_FALSE(IconsAreSorted(DocumentOf({{16, 32}, {48, 32}})));
    EXPECT_FALSE(IconsAreSorted(DocumentOf({{48, 32}, {48, 4}})));
    // Depth falls from 8 to 4 after the first image.
    EXPECT_FALSE(IconsAreSorted(DocumentOf({{32, 8}, {48, 4}, {16, 4}})));
}

TEST(TemplateMatch, MissingFormatsAgainstTheChosenTemplate)
{
    TemplateTable table;
    AddTemplate(table, {{32, 32}, {16, 32}});
    AddTemplate(table, {{256, 32, 1}});
    const IconDocument document = DocumentOf({{32, 32}, {16, 32}, {256, 32, 0}});
    // Template 0 wants 32 and 16 at depth 32, and both are present. Template 1 wants a compressed
    // 256, which the document holds only uncompressed.
    EXPECT_FALSE(IsMissingFormats(document, table, 0));
    EXPECT_TRUE(IsMissingFormats(document, table, 1)) << "an uncompressed image does not stand for a compressed one";
    EXPECT_FALSE(IsMissingFormats(document, table, -1)) << "Custom";
    // One of template 0's two formats is missing.
    EXPECT_TRUE(IsMissingFormats(DocumentOf({{32, 32}}), table, 0));
}

TEST(TemplateMatch, ChoosesTheTemplateWhoseFormatsTheIconHasElseCustom)
{
    TemplateTable table;
    // With an empty table the only choice is Custom, whose index is the template count, here 0.
    EXPECT_EQ(MatchTemplates(DocumentOf({{32, 32}}), table), 0) << "no templates";
    AddTemplate(table, {{48, 32}, {32, 32}, {16, 32}});
    AddTemplate(table, {{32, 32}, {16, 32}});
    AddTemplate(table, {{32, 8}});
    // The images stand in another order than the template's formats. Template 1 has both of its
    // formats present, while template 0 lacks the 48.
    EXPECT_EQ(MatchTemplates(DocumentOf({{16, 32}, {32, 32}}), table), 1);
    EXPECT_EQ(MatchTemplates(DocumentOf({{48, 32}, {32, 32}, {16, 32}}), table), 0)
        << "all three formats beat a template with two of them";
    EXPECT_EQ(MatchTemplates(DocumentOf({{32, 8}, {64, 8}}), table), 2) << "extra images do not matter";
    EXPECT_EQ(MatchTemplates(DocumentOf({{24, 32}}), table), 3) << "Custom follows the templates";
}

TEST(TemplateMatch, CountsFormatsPresentNotMatchingImages)
{
    TemplateTable table;
    AddTemplate(table, {{32, 32}, {16, 32}});
    // Two identical 32-pixel images cover only one of the template's formats, so the result is
    // Custom, index 1.
    EXPECT_EQ(MatchTemplates(DocumentOf({{32, 32}, {32, 32}}), table), 1)
        << "the same format twice does not make up for a missing one";
}

TEST(TemplateMatch, OnEqualCountsTheLastFormatTextDecides)
{
    TemplateTable table;
    AddTemplate(table, {{16, 32}, {24, 32}, {32, 32}});
    AddTemplate(table, {{16, 32}, {24, 32}, {32, 32}});
    const IconDocument document = DocumentOf({{16, 32}, {24, 32}, {32, 32}});
    // Templates 0 and 1 have equal present counts and equal last indexes.
    EXPECT_EQ(MatchTemplates(document, table), 0) << "the same text: the earlier template stays";

    // A later template with as many formats present whose last index reads
    // "10" sorts before "2" and takes over, though it lacks formats.
    AddTemplate(table, {{16, 32}, {24, 32}, {32, 32}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
    EXPECT_EQ(MatchTemplates(document, table), 3);
}
