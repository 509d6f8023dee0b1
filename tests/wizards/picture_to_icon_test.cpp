/*
 * Tests the steps that turn a picture into icon images: fitting a large picture within
 * ConvertPictureLimit, cutting and keying the source, fitting it to a template format, drawing the
 * preview, and writing converted images into the document. Buffers are built cell by cell with
 * MakeBuffer, each Cell holding a colour and a transparency value. The fixture tests run
 * AddConvertedImage and CreateIconsFromPicture on a TemplateFixture's state and view, then read
 * pixels back from the document by image, x, y and plane.
 */
#include <gtest/gtest.h>

#include <set>

#include "canvas/buffer_fixtures.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/wizards/picture_to_icon.h"
#include "glimworth/wizards/wizard_picture.h"
#include "wizards/wizard_test_support.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Blue = RGB(0, 0, 255);

// Formats store largest coordinates, so a side of n is stored as n - 1; height comes first, then
// width, then depth and a zero.
TemplateFormat Format(int width, int height, int16_t depth)
{
    return {static_cast<int16_t>(height - 1), static_cast<int16_t>(width - 1), depth, 0};
}

PixelBuffer Solid(int width, int height, int32_t color = Blue)
{
    return MakeBuffer(width, height, [&](int, int) { return Cell{color, 0}; });
}

// 301 x 301 and 16 x 16 keep their size. 400 x 200 becomes 301 x 150 and 200 x 900 becomes 67 x
// 301, the other side scaled with the longer one.
TEST(PictureToIcon, LargePicturesAreFittedInto301Pixels)
{
    struct Case {
        int width, height, fittedWidth, fittedHeight;
    };
    for (const Case& c : {Case{400, 200, 301, 150}, Case{301, 301, 301, 301}, Case{16, 16, 16, 16}, Case{200, 900, 67, 301}}) {
        PixelBuffer picture = Solid(c.width, c.height);
        ASSERT_TRUE(FitWizardPicture(picture, ConvertPictureLimit, {}));
        EXPECT_EQ(picture.MaxX() + 1, c.fittedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(picture.MaxY() + 1, c.fittedHeight);
    }
}

TEST(PictureToIcon, TheSourceIsTheLimitedCropWithTheKeyApplied)
{
    // Column 60 holds a colour close to, but not equal to, the key; every other cell encodes its
    // own x and y and carries transparency 3.
    const PixelBuffer picture = MakeBuffer(100, 80, [](int x, int y) { return Cell{x == 60 ? RGB(250, 0, 250) : RGB(x, y, 0), 3}; });
    ColourKey key;
    key.Color = RGB(255, 0, 255);
    const CropRect typed{50, 10, 500, 20}; // 500 typed, Enter pressed before the box let go
    // The width of 500 is limited to the picture's 100 columns, which puts the left at 0; the top
    // of 10 and height of 20 stand, so source cell (0, 0) is picture cell (0, 10).
    const PixelBuffer source = PrepareConvertSource(picture, &typed, key);
    ASSERT_EQ(source.MaxX(), 99);
    ASSERT_EQ(source.MaxY(), 19);
    EXPECT_EQ(At(source, 0, 0), (Cell{RGB(0, 10, 0), 3})) << "the cut starts at the limited left, 0";
    // Picture colour (250, 0, 250) is keyed out by the key (255, 0, 255), so the key also catches
    // colours near it, not only the exact one.
    EXPECT_EQ(At(source, 60, 5), (Cell{KeyedOutColor, 255}));

    // With the key off and no crop, column 60 keeps its colour and its transparency of 3.
    key.Use = false;
    EXPECT_EQ(At(PrepareConvertSource(picture, nullptr, key), 60, 5), (Cell{RGB(250, 0, 250), 3}));
}

TEST(PictureToIcon, FormatsSitInTheirBoxes)
{
    // 300 x 300 into 32 x 32: a whole percentage of 10 gives 31 x 31 at (1, 1).
    const PixelBuffer square = Solid(300, 300);
    const PixelBuffer fitted = FitSourceToFormat(square, Format(32, 32, 32));
    EXPECT_EQ(fitted.MaxX(), 30);
    EXPECT_EQ(fitted.MaxY(), 30);

    WorkSurface preview(ConvertPreviewSide, ConvertPreviewSide);
    // A 16 x 16 image is centred: it fills columns 120 to 135, with white on either side.
    DrawFormatPreview(Solid(10, 10), Format(16, 16, 32), false, preview);
    EXPECT_EQ(preview.Point(119, 120), RGB(255, 255, 255));
    EXPECT_EQ(preview.Point(120, 120), Blue);
    EXPECT_EQ(preview.Point(135, 135), Blue);
    EXPECT_EQ(preview.Point(136, 135), RGB(255, 255, 255));
    // A 256 x 256 image fills the whole preview, from 0 to 255.
    DrawFormatPreview(Solid(10, 10), Format(256, 256, 32), false, preview);
    EXPECT_EQ(preview.Point(0, 0), Blue);
    EXPECT_EQ(preview.Point(255, 255), Blue);
}

// With the grid on, transparent cells show the two grid colours starting at the image's own
// top-left, so the cell 8 pixels to the right has the other colour; with the grid off that cell is
// white.
TEST(PictureToIcon, TheGridStartsAtThePicture)
{
    const PixelBuffer clear = MakeBuffer(20, 20, [](int, int) { return Cell{TransparentColor, 0}; });
    WorkSurface preview(ConvertPreviewSide, ConvertPreviewSide);
    DrawFormatPreview(clear, Format(20, 20, 32), true, preview);
    const int origin = 118; // floor(128 - 19 / 2)
    EXPECT_EQ(preview.Point(origin, origin), DrawingState::GridColor1);
    EXPECT_EQ(preview.Point(origin + 8, origin), DrawingState::GridColor2);
    DrawFormatPreview(clear, Format(20, 20, 32), false, preview);
    EXPECT_EQ(preview.Point(origin + 8, origin), RGB(255, 255, 255));
}

using ConvertFixture = TemplateFixture;

TEST_F(ConvertFixture, AWidePictureWritesNothingOutsideTheImage)
{
    // 2:1 fits to 257 x 129 cells (the fit grows by one when not square);
    // the extra column must not reach past 256 or into the next slab.
    constexpr int32_t Red = RGB(255, 0, 0);
    const PixelBuffer wide = MakeBuffer(300, 150, [](int x, int) { return Cell{x == 299 ? Red : Blue, 0}; });
    ASSERT_TRUE(AddConvertedImage(state, view, wide, Format(256, 256, 32)));
    ASSERT_TRUE(AddConvertedImage(state, view, wide, Format(32, 32, 32)));
    IconDocument& document = state.Document;
    // The 300 x 150 picture goes into the 256 image 256 wide, so its rows start at 64, with
    // transparent rows above.
    EXPECT_EQ(document.Pixel(0, 255, 64, 0), Blue);
    EXPECT_EQ(document.Pixel(0, 0, 63, 0), TransparentColor) << "centred vertically";
    EXPECT_EQ(document.Pixel(0, 0, 64, 0), Blue);
    for (int y = 0; y < 256; ++y)
        ASSERT_NE(document.Pixel(0, 0, y, 0), Red) << "column 256 wrapped onto row " << y;
    // Image 1 is only 32 x 32, so none of its cells beyond column 31 may hold the picture's blue.
    for (int y = 0; y < 256; ++y)
        for (int x = 32; x < 256; ++x)
            ASSERT_NE(document.Pixel(1, x, y, 0), Blue) << x << "," << y;
}

TEST_F(ConvertFixture, DepthsAndTransparentCells)
{
    // Columns 0 to 3 are keyed out, 4 to 7 have transparency 100, 8 to 11 have 200, and 12 to 15
    // have 0.
    const PixelBuffer source = MakeBuffer(16, 16, [](int x, int) {
        if (x < 4)
            return Cell{KeyedOutColor, 255};
        return Cell{RGB(200, 30, 90), x < 8 ? 100 : x < 12 ? 200 : 0};
    });
    for (int16_t depth : {4, 8, 32})
        ASSERT_TRUE(AddConvertedImage(state, view, source, Format(16, 16, depth)));
    std::set<int32_t> sixteen;
    for (int image = 0; image < 3; ++image)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int32_t color = state.Document.Pixel(image, x, y, 0);
                const int32_t t = state.Document.Pixel(image, x, y, 1);
                if (x < 4) {
                    EXPECT_EQ((Cell{color, t}), (Cell{TransparentColor, 0})) << image;
                }
                if (image < 2) {
                    // At depths 4 and 8, the transparency plane must read 0 everywhere, as the
                    // one-bit form shows cleared cells as TransparentColor instead.
                    EXPECT_TRUE(t == 0) << "one-bit transparency at depth " << (image ? 8 : 4);
                }
                // Colours of the 4-bit image, skipping negative values, must each be a
                // sixteen-colour value, one that GetNearest16Color maps to itself.
                if (image == 0 && color >= 0)
                    sixteen.insert(color);
                if (image == 2 && x >= 4 && x < 8) {
                    EXPECT_EQ(t, 100) << "32 bits keep partial transparency";
                }
            }
    for (int32_t color : sixteen)
        EXPECT_EQ(GetNearest16Color(color), color);
    EXPECT_EQ(state.Document.Pixel(1, 9, 0, 0), TransparentColor) << "8 bits drop transparency 200";
}

// Indexes 0, 2 and 4 pick 16 x 16, 48 x 48 at 8 bits and 64 x 64 from the five formats. Three
// images result in that order and the callback runs once for each. The document ends unsaved and
// in plain icon mode, with the first image current and the selection dropped. The view remembers
// template 0.
TEST_F(ConvertFixture, FinishMakesTheChosenFormatsInOrder)
{
    AddFilledImage(48, 48, 32);
    state.Document.Saved = true;
    state.Sel.Selected = true;
    AddTemplate("T", {Format(16, 16, 32), Format(32, 32, 4), Format(48, 48, 8), Format(24, 24, 32), Format(64, 64, 24)});
    int made = 0;
    CreateIconsFromPicture(state, view, Solid(40, 40), 0, {0, 2, 4}, [&] { ++made; });
    const IconDocument& document = state.Document;
    EXPECT_EQ(made, 3);
    ASSERT_EQ(document.LastIcon, 2);
    EXPECT_EQ(document.Info(0).Width(), 16);
    EXPECT_EQ(document.Info(1).Width(), 48);
    EXPECT_EQ(document.Info(1).BitDepth, 8);
    EXPECT_EQ(document.Info(2).Width(), 64);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_FALSE(document.Saved);
    EXPECT_FALSE(document.CURMode || document.ANIMode);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(view.SelectedTemplates, (std::vector<int>{0}));
}

} // namespace
