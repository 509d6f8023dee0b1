/*
 * Tests PaintPreview, which draws one image of a document at its own size over the background from
 * PreviewColorsFor, and CentreInBox, which places that picture in its frame.
 */
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/preview_painter.h"

using namespace glimworth;

namespace {
IconDocument TransparentImage(int side)
{
    IconDocument document;
    document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
    return document;
}
} // namespace

// Squares of 8 pixels alternate from white at the top-left corner to grey 201 at (8, 0) and (0,
// 8).
TEST(PreviewPainter, GridBackgroundIsAnEightPixelCheckerboardFromTheCorner)
{
    const QImage preview = PaintPreview(TransparentImage(32), 0, PreviewColorsFor(PreviewBackground::Grid, 0));
    ASSERT_EQ(preview.size(), QSize(32, 32));
    EXPECT_EQ(preview.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(preview.pixel(7, 7), qRgb(255, 255, 255));
    EXPECT_EQ(preview.pixel(8, 0), qRgb(201, 201, 201));
    EXPECT_EQ(preview.pixel(0, 8), qRgb(201, 201, 201));
    EXPECT_EQ(preview.pixel(8, 8), qRgb(255, 255, 255));
}

// The second channel is transparency, so 127 lets 127/255 of white through black and gives 127,
// while 254 is not drawn at all. Inverse shows the background's complement: black on white, 15 on
// the window colour 240.
TEST(PreviewPainter, InverseAndPartlyTransparentPixelsFollowTheBackground)
{
    IconDocument document = TransparentImage(2);
    document.Pixel(0, 1, 0, 0) = InverseColor;
    document.Pixel(0, 0, 1, 0) = RGB(0, 0, 0);
    document.Pixel(0, 0, 1, 1) = 127; // alpha 128
    document.Pixel(0, 1, 1, 0) = RGB(0, 0, 0);
    document.Pixel(0, 1, 1, 1) = 254; // too faint to show

    const QImage white = PaintPreview(document, 0, PreviewColorsFor(PreviewBackground::White, 0));
    EXPECT_EQ(white.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(white.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(white.pixel(0, 1), qRgb(127, 127, 127));
    EXPECT_EQ(white.pixel(1, 1), qRgb(255, 255, 255));

    const int32_t window = RGB(240, 240, 240);
    const QImage transparent = PaintPreview(document, 0, PreviewColorsFor(PreviewBackground::Transparent, window));
    EXPECT_EQ(transparent.pixel(0, 0), qRgb(240, 240, 240));
    EXPECT_EQ(transparent.pixel(1, 0), qRgb(15, 15, 15));
}

TEST(PreviewPainter, CentresInItsFrameAndNeedsAnImage)
{
    // The offset is half the spare room: (273 - 1) / 2 = 136 and (256 - 1) / 2 = 127.5. Index 1 of
    // a one-image document gives a null image.
    EXPECT_EQ(CentreInBox(QSize(273, 256), QSize(1, 1)), QPointF(136, 127.5));
    EXPECT_EQ(PaintPreview(TransparentImage(1), 0, {}).size(), QSize(1, 1));
    EXPECT_TRUE(PaintPreview(TransparentImage(1), 1, {}).isNull());
}
