/*
 * Tests how sheet cells, title blocks, printed pages and page previews are drawn, on top of the
 * layout. DrawCellSurface paints one cell into an image, MeasureTitleBlock sets where the first
 * row starts, PaintSheet drives a painter through the pages, and PreviewPage scales one page into
 * a small picture. SquareImages builds the documents, Paint sets pixels one at a time, and AnyDark
 * looks for drawn text in a region. The Caption font is built once at namespace scope, so every
 * test measures captions with the same metrics.
 */
#include "glimworth/shell/sheet_painter.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "glimworth/services/scale_to_fit.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/shell/paper_sizes.h"

namespace glimworth {
namespace {

// Adds one 32-bit image per side and passes side - 1 for both dimensions. That is the same
// inclusive maximum the cells carry as RowHeight, so a 48 image goes with RowHeight 47.
IconDocument SquareImages(std::initializer_list<int> sides)
{
    IconDocument document;
    for (const int side : sides)
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
    return document;
}

// Plane 0 holds the colour and plane 1 the transparency. The blend checks below show that 0 is
// opaque, 128 lands half way to white and 255 prints white.
void Paint(IconDocument& document, int image, int x, int y, int32_t color, int32_t transparency = 0)
{
    document.Pixel(image, x, y, 0) = color;
    document.Pixel(image, x, y, 1) = transparency;
}

// Scans the rectangle inclusively, row by row, and stops at the first pixel whose grey value is
// under 128. An empty rectangle gives false.
bool AnyDark(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

const QFont Caption = SheetFont(SheetFonts().Caption);

TEST(SheetPainter, PixelsBlendTowardWhiteAndTheTallestImageKeepsItsTopRows)
{
    IconDocument document = SquareImages({48, 16});
    Paint(document, 0, 0, 0, RGB(255, 0, 0));
    Paint(document, 0, 1, 0, InverseColor);
    Paint(document, 0, 3, 0, RGB(0, 0, 255), 128);
    Paint(document, 0, 47, 47, RGB(0, 255, 0), 255);
    Paint(document, 1, 0, 15, RGB(0, 0, 0));
    // RowHeight 47 equals image 0's maximum index, so this image is the tallest in the row and its
    // top row meets the surface's top.
    const SheetCell tallest{0, 0, 0, 0, 112, 47};
    const QImage surface = DrawCellSurface(document, tallest, Caption);
    ASSERT_EQ(surface.width(), 112);
    // The image's left is Int((112 - 47) / 2) = 32; its top row lies at the surface's top.
    EXPECT_EQ(surface.pixel(32, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(33, 0), qRgb(0, 0, 0)) << "screen-inverse prints black";
    EXPECT_EQ(surface.pixel(34, 0), qRgb(255, 255, 255)) << "transparent leaves the surface white";
    EXPECT_EQ(surface.pixel(35, 0), qRgb(128, 128, 255)) << "half transparent: half way to white";
    EXPECT_EQ(surface.pixel(79, 47), qRgb(255, 255, 255)) << "fully transparent prints white";

    // A shorter image of the row stands on the same line: its bottom row at R.
    const QImage shorter = DrawCellSurface(document, {1, 0, 0, 0, 112, 47}, Caption);
    // The 16 image has maximum index 15, so its left is Int((112 - 15) / 2) = 48. Its bottom row
    // lands on surface row 47, which is R, and the row above it stays white.
    EXPECT_EQ(shorter.pixel(48, 47), qRgb(0, 0, 0));
    EXPECT_EQ(shorter.pixel(48, 46), qRgb(255, 255, 255));
}

TEST(SheetPainter, A256ImagePrintsWholeWithItsCaptionsBelow)
{
    IconDocument document = SquareImages({256});
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}})
        Paint(document, 0, x, y, RGB(0, 0, 128));
    // The 256 image's left in a 303 cell is Int((303 - 255) / 2) = 24. Its corners therefore land
    // at columns 24 and 279 and at rows 0 and 255.
    const QImage surface = DrawCellSurface(document, {0, 0, 0, 0, 303, 255}, Caption);
    ASSERT_EQ(surface.width(), 303);
    for (const auto& [x, y] : {std::pair{24, 0}, {279, 0}, {24, 255}, {279, 255}})
        EXPECT_EQ(surface.pixel(x, y), qRgb(0, 0, 128)) << x << "," << y;
    // "256 x 256" from R + 4 and "Alpha" from R + 17, both centred on 151.
    const int lineHeight = static_cast<int>(QFontMetricsF(Caption).height());
    EXPECT_TRUE(AnyDark(surface, QRect(120, 259, 62, lineHeight)));
    EXPECT_TRUE(AnyDark(surface, QRect(130, 272, 42, lineHeight)));
    EXPECT_FALSE(AnyDark(surface, QRect(0, 259, 60, surface.height() - 259))) << "centred, not at the left";
    // The surface grows to hold both caption lines, the second of which starts at R + 17 = 272.
    EXPECT_GE(surface.height(), 272 + lineHeight);
}

TEST(SheetPainter, TheTitleBlockPushesTheFirstRowDown)
{
    SheetText text;
    // With no title and no subtitle, the first row starts 48 pixels down.
    EXPECT_EQ(MeasureTitleBlock(text).FirstRowTop, 48);
    text.SubTitle = "only a subtitle";
    const TitleBlock block = MeasureTitleBlock(text);
    EXPECT_GT(block.TitleHeight, block.SubTitleHeight);
    // The first row's top adds both text heights and 90 pixels of spacing. Even with the title
    // empty, TitleHeight is still counted and is larger than the subtitle's.
    EXPECT_EQ(block.FirstRowTop, block.TitleHeight + block.SubTitleHeight + 90);
}

TEST(SheetPainter, PrintingStartsOneNewPagePerPageOfCells)
{
    IconDocument document = SquareImages({32, 32, 32, 32, 32, 32, 32, 32, 32});
    PageGeometry page{500, 400, 0, 0, 500, 400};
    QImage target(500, 800, QImage::Format_RGB32);
    QPainter painter(&target);
    int pages = 0;
    // Nine 32 images need more than one page here, so the callback that starts a new page runs
    // exactly once. Its true answer lets PaintSheet report success.
    EXPECT_TRUE(PaintSheet(painter, [&] { return ++pages > 0; }, document, SheetText{}, page));
    EXPECT_EQ(pages, 1);
    // When the new-page callback refuses, PaintSheet returns false.
    EXPECT_FALSE(PaintSheet(painter, [] { return false; }, document, SheetText{}, page));
}

TEST(SheetPainter, ThePreviewFitsThePageIntoItsBoxOrStaysEmpty)
{
    IconDocument document = SquareImages({32});
    Paint(document, 0, 0, 0, RGB(0, 0, 0));
    const PageGeometry a4 = PageGeometryOf(PaperPageSize(9), QPageLayout::Portrait, {});
    const QImage preview = PreviewPage(document, SheetText{}, a4);
    // The preview is 150 pixels high, and its width is what ScaleWidthToFit gives for the page's
    // physical proportions at that height.
    EXPECT_EQ(preview.width(), ScaleWidthToFit(a4.PhysicalWidth, a4.PhysicalHeight, 150));
    EXPECT_EQ(preview.height(), 150);
    EXPECT_TRUE(AnyDark(preview, preview.rect()));

    // A zero geometry, or one built from an invalid QPageSize, gives a null image instead of a
    // preview.
    EXPECT_TRUE(PreviewPage(document, SheetText{}, PageGeometry{}).isNull());
    EXPECT_TRUE(PreviewPage(document, SheetText{}, PageGeometryOf(QPageSize(), QPageLayout::Portrait, {})).isNull());
}

} // namespace
} // namespace glimworth
