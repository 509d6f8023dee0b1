/*
 * Tests for PaintCanvas, which turns one image of an IconDocument plus a Selection into a QImage
 * scaled by the zoom. The fixture's document holds one 16 × 16 image whose pixels Set writes in
 * two planes, colour and transparency. Each test paints through Paint or a hand-made CanvasRequest
 * and reads canvas pixels, where canvas pixel p lies in cell p / zoom.
 */
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/canvas_painter.h"

using namespace glimworth;

namespace {
constexpr QRgb OpaqueWhite = 0xFFFFFFFF;
// The checkerboard's grey squares.
constexpr QRgb Grey201 = 0xFFC9C9C9;

struct CanvasFixture : ::testing::Test {
    IconDocument document;
    Selection selection;

    // A 15 × 15 request yields a 16 × 16 image, so zoom 32 gives 512 pixels.
    void SetUp() override { document.AddImage(15, 15, 32, 0); }
    void Set(int x, int y, int32_t color, int32_t transparency = 0)
    {
        document.Pixel(0, x, y, 0) = color;
        // Plane 1 is transparency: 0 opaque, 255 fully transparent, 128 about half.
        document.Pixel(0, x, y, 1) = transparency;
    }
    QImage Paint(int zoom, bool grid = false, bool showSelection = false, int32_t backColor = RGB(255, 255, 255))
    {
        // Request fields in order: image index, whether to show the selection, zoom, grid, back
        // colour.
        return PaintCanvas(document, selection, {0, showSelection, zoom, grid, backColor});
    }
};
} // namespace

TEST_F(CanvasFixture, IsSizedToTheZoomedImage)
{
    EXPECT_EQ(Paint(32).size(), QSize(512, 512));
    document.AddImage(16, 16, 32, 0); // 17 x 17 at 48 is 816 pixels: no fixed-size buffer overruns
    EXPECT_EQ(PaintCanvas(document, selection, {1, false, 48, true, 0}).size(), QSize(816, 816));
    // Only image indices 0 and 1 exist after the second AddImage, so -1 and 2 give a null image.
    EXPECT_TRUE(PaintCanvas(document, selection, {-1, false, 8, false, 0}).isNull());
    EXPECT_TRUE(PaintCanvas(document, selection, {2, false, 8, false, 0}).isNull());
}

TEST_F(CanvasFixture, TransparentPixelsShowAFixedEightPixelCheckerboard)
{
    const QImage canvas = Paint(32);
    // Squares are 8 canvas pixels whatever the zoom, white where x / 8 + y / 8 is even and grey
    // where it is odd.
    for (int px : {0, 7, 16, 23})
        EXPECT_EQ(canvas.pixel(px, 0), OpaqueWhite) << px;
    for (int px : {8, 15, 24, 31})
        EXPECT_EQ(canvas.pixel(px, 0), Grey201) << px;
    EXPECT_EQ(canvas.pixel(8, 8), OpaqueWhite);
    // At zoom 4 one square spans two cells.
    EXPECT_EQ(Paint(4).pixel(5, 0), OpaqueWhite);
    EXPECT_EQ(Paint(4).pixel(9, 0), Grey201);
}

TEST_F(CanvasFixture, OpaqueFlatFullyTransparentLikeTransparentPartlyBlended)
{
    Set(0, 0, RGB(255, 0, 0), 0);
    Set(1, 0, RGB(255, 0, 0), 255);
    Set(2, 0, RGB(255, 0, 0), 128);
    Set(3, 0, InverseColor);
    const QImage canvas = Paint(16);
    // The comma operator turns pixel 1 into TransparentColor before the second paint, so its cells
    // can be compared with those painted at transparency 255.
    const QImage transparent = (Set(1, 0, TransparentColor), Paint(16));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(8, 0), qRgb(255, 0, 0));
    for (int px = 16; px < 32; ++px)
        EXPECT_EQ(canvas.pixel(px, 3), transparent.pixel(px, 3));
    // Alpha 127 over white and over RGB(201, 201, 201).
    EXPECT_EQ(canvas.pixel(32, 0), qRgb(255, 128, 128));
    // E.g. green over grey is (0 × 127 + 201 × 128) / 255 ≈ 101, and red (255 × 127 + 201 × 128) /
    // 255 ≈ 228.
    EXPECT_EQ(canvas.pixel(40, 0), qRgb(228, 101, 101));
    EXPECT_EQ(canvas.pixel(48, 0), qRgb(54, 54, 54));
    EXPECT_EQ(canvas.pixel(56, 0), qRgb(228, 228, 228));
}

TEST_F(CanvasFixture, GridDotsEachCellsLeftAndTopEdge)
{
    // At zoom 1 every canvas pixel is a cell's top-left corner, so the whole canvas shows grid
    // grey.
    const QImage one = Paint(1, true);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(one.pixel(x, y), qRgb(64, 64, 64)) << x << "," << y;

    Set(0, 0, RGB(10, 20, 30));
    const QImage two = Paint(2, true);
    // At zoom 2 the corner is dark grey, the rest of the top and left edges light grey, and only
    // the bottom-right pixel shows the cell's colour.
    EXPECT_EQ(two.pixel(0, 0), qRgb(64, 64, 64));
    EXPECT_EQ(two.pixel(1, 0), qRgb(192, 192, 192));
    EXPECT_EQ(two.pixel(0, 1), qRgb(192, 192, 192));
    EXPECT_EQ(two.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(Paint(2, false).pixel(0, 0), qRgb(10, 20, 30)) << "no grid when it is off";
}

TEST_F(CanvasFixture, PaintsTheFloatingSelectionWhenAsked)
{
    Set(1, 1, RGB(0, 0, 255));
    Set(2, 1, RGB(0, 0, 255));
    // A 2 × 1 buffer placed at cell (1, 1) covers the blue cells (1, 1) and (2, 1).
    selection.ResizeBuffer(1, 0);
    selection.SelLeft = 1;
    selection.SelTop = 1;
    selection.SelPixels.at(0, 0, 0) = RGB(255, 255, 255);
    selection.SelPixels.at(1, 0, 0) = TransparentColor;

    selection.SelOpaque = true; // white (the back colour) and transparent let the image through
    EXPECT_EQ(Paint(8, false, true).pixel(8, 8), qRgb(0, 0, 255));
    EXPECT_EQ(Paint(8, false, true).pixel(16, 8), qRgb(0, 0, 255));
    // With a black back colour the white cell no longer matches it and covers the image.
    EXPECT_EQ(Paint(8, false, true, RGB(0, 0, 0)).pixel(8, 8), qRgb(255, 255, 255));

    selection.SelOpaque = false; // every non-empty cell covers, transparent ones too
    EXPECT_EQ(Paint(8, false, true).pixel(8, 8), qRgb(255, 255, 255));
    // Canvas (16, 8) lies in a grey checker square, so the transparent selection cell hides the
    // blue pixel there.
    EXPECT_EQ(Paint(8, false, true).pixel(16, 8), Grey201);
    EXPECT_EQ(Paint(8, false, false).pixel(8, 8), qRgb(0, 0, 255)) << "the image alone";
}

TEST_F(CanvasFixture, ASelectionReachingPastItsBufferIsClipped)
{
    selection.ResizeBuffer(1, 1);
    // Bounds of 40 with a 2 × 2 buffer placed at 14 reach past both buffer and image; painting
    // still yields the full 32 × 32 canvas.
    selection.SelMaxX = 40; // recorded bounds larger than the buffer
    selection.SelMaxY = 40;
    selection.SelLeft = 14;
    selection.SelTop = 14;
    EXPECT_EQ(Paint(2, false, true).size(), QSize(32, 32));
}

TEST_F(CanvasFixture, AShapePreviewShowsItsCellsWhateverTheSelectionOption)
{
    Set(1, 1, RGB(0, 0, 255));
    Set(2, 1, RGB(0, 255, 0));
    selection.ResizeBuffer(15, 15);
    for (int y = 0; y <= 15; ++y)
        for (int x = 0; x <= 15; ++x)
            selection.SelPixels.at(x, y, 0) = EmptyColor;
    // Under SelOpaque a back-colour cell would let the image through, yet the preview draws it
    // even with the selection option off.
    selection.SelPixels.at(1, 1, 0) = RGB(255, 255, 255); // a shape in the back colour
    selection.SelOpaque = true;
    CanvasRequest request{0, false, 8, false, RGB(255, 255, 255)};
    request.ShapePreview = true;
    const QImage canvas = PaintCanvas(document, selection, request);
    EXPECT_EQ(canvas.pixel(8, 8), qRgb(255, 255, 255)) << "the release writes it, so the preview shows it";
    EXPECT_EQ(canvas.pixel(16, 8), qRgb(0, 255, 0)) << "empty cells show the image";
}
