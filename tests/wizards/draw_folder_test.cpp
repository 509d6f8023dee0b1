/*
 * Tests the folder-icon wizard: the layers and masks of the FolderArt that Load returns, how
 * LayOutAllFormats sizes and places one picture in every folder format, how ChangeFormatPicture
 * and CopyToSameSize carry settings between formats, how DrawFolder combines picture, back, front
 * and density into a preview and an icon image, and how CreateFolderIcon adds only the ticked
 * formats to the document. Art loads the art once and shares it, while ArtWith fills every layer
 * of a copy with one colour, so that cells drawn by DrawFolder can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "document/command_fixture.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/wizards/draw_folder.h"
#include "glimworth/wizards/wizard_picture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Blue = RGB(0, 0, 255);
constexpr int32_t Red = RGB(255, 0, 0);

const FolderArt& Art()
{
    // Loaded on first use and kept for every test; the dereference relies on Load succeeding,
    // which FollowsTheMaskConventions asserts.
    static const FolderArt art = *FolderArt::Load();
    return art;
}

PixelBuffer Solid(int width, int height, int32_t color = Blue, int transparency = 0)
{
    return MakeBuffer(width, height, [&](int, int) { return Cell{color, transparency}; });
}

// Art of the given set with every cell of one layer: back and front.
FolderArt ArtWith(int32_t back, int backMask, int32_t front, int frontMask)
{
    FolderArt art = Art();
    for (int format = 0; format < FolderFormatCount; ++format) {
        // For gives only a const reference, hence the cast to refill the layers of this copy.
        auto& layers = const_cast<FolderLayers&>(art.For(format));
        layers.Back.Clear(back);
        // A negative mask level leaves that mask as NoLayer; otherwise the mask is grey at that
        // level.
        layers.BackMask.Clear(backMask < 0 ? FolderArt::NoLayer : RGB(backMask, backMask, backMask));
        layers.Front.Clear(front);
        layers.FrontMask.Clear(frontMask < 0 ? FolderArt::NoLayer : RGB(frontMask, frontMask, frontMask));
    }
    return art;
}

TEST(FolderArt, FollowsTheMaskConventions)
{
    const auto art = FolderArt::Load();
    ASSERT_TRUE(art.has_value());
    for (int format = 0; format < FolderFormatCount; ++format) {
        const FolderLayers& layers = art->For(format);
        const int side = FolderSide(format);
        ASSERT_EQ(layers.Back.Width(), side);
        int backCells = 0, greys = 0;
        for (const WorkSurface* mask : {&layers.BackMask, &layers.FrontMask})
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const int32_t cell = mask->Point(x, y);
                    if (cell == FolderArt::NoLayer)
                        continue;
                    ASSERT_TRUE(GetRed(cell) == GetGreen(cell) && GetRed(cell) == GetBlue(cell)) << "grey or pure red";
                    ASSERT_NE(cell, RGB(255, 255, 255)) << "no white";
                    greys += cell != 0;
                    backCells += mask == &layers.BackMask;
                }
        // backCells counts only cells of the back mask that are not NoLayer, so the back must
        // cover more than half of the square.
        EXPECT_GT(backCells, side * side / 2);
        // Depth-0 masks may hold only zero cells, and their pictures must already be 16-colour,
        // since GetNearest16Color has to leave each cell unchanged.
        if (FolderDepthIndex(format) == 0) {
            EXPECT_EQ(greys, 0) << "16-colour masks are black and red";
            for (const WorkSurface* picture : {&layers.Back, &layers.Front})
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x)
                        ASSERT_EQ(GetNearest16Color(picture->Point(x, y)), picture->Point(x, y));
        }
        if (FolderDepthIndex(format) == 2) {
            EXPECT_GT(greys, 0) << "alpha masks have soft edges";
        }
    }
}

TEST(FolderFormats, DefaultPlacementByFormat)
{
    FolderFormats formats;
    // With a 48 x 48 picture, each size gets the width, left and top in bySize, formats 3 and up
    // get density 128, and every format keeps the 48-pixel picture (MaxX 47).
    LayOutAllFormats(formats, Solid(48, 48), ColourKey{});
    struct Expected {
        int width, left, top, density;
    };
    const Expected bySize[] = {{11, 3, 0, 0}, {22, 7, 1, 0}, {32, 11, 1, 0}};
    for (int format = 0; format < FolderFormatCount; ++format) {
        const FolderFormat& f = formats[static_cast<std::size_t>(format)];
        const Expected& e = bySize[FolderSizeIndex(format)];
        EXPECT_EQ(f.Width, e.width) << format;
        EXPECT_EQ(f.Height, e.width);
        EXPECT_EQ(f.Left, e.left);
        EXPECT_EQ(f.Top, e.top);
        EXPECT_EQ(f.Angle, 0);
        EXPECT_EQ(f.Density, format < 3 ? 0 : 128);
        EXPECT_EQ(f.Picture.MaxX(), 47);
    }
    PixelBuffer wide = Solid(100, 50);
    // A 100 x 50 picture shrinks to 48 x 24, keeping its 2:1 shape.
    ASSERT_TRUE(FitWizardPicture(wide, FolderPictureLimit, {}));
    EXPECT_EQ(wide.MaxX(), 47);
    EXPECT_EQ(wide.MaxY(), 23);

    // A changed picture turns 32 and 48 pixels by 337 degrees, not 16; copying
    // to the size's other formats moves the settings, not the picture.
    ChangeFormatPicture(formats, 4, Solid(20, 20, Red), ColourKey{});
    ChangeFormatPicture(formats, 3, Solid(20, 20, Red), ColourKey{});
    EXPECT_EQ(formats[4].Angle, 337);
    EXPECT_EQ(formats[3].Angle, 0);
    formats[4].Left = -40;
    // Format 4's settings go to 1 and 7, the formats of its size, but not to 0, which keeps its
    // left of 3; format 7 keeps its own 48-pixel picture rather than the 20-pixel one.
    CopyToSameSize(formats, 4);
    EXPECT_EQ(formats[1].Left, -40);
    EXPECT_EQ(formats[7].Angle, 337);
    EXPECT_EQ(formats[7].Picture.MaxX(), 47);
    EXPECT_EQ(formats[0].Left, 3);
}

TEST(FolderFormats, TheKeyEmptiesStoredCellsOnlyWhenUsed)
{
    ColourKey key;
    key.Color = Blue;
    FolderFormats formats;
    LayOutAllFormats(formats, Solid(4, 4), key);
    // Format 8 holds the 4 x 4 picture: with the key on, its blue cells are stored as
    // TransparentColor at 255, and with Use false they stay blue and opaque.
    EXPECT_EQ(At(formats[8].Picture, 1, 1), (Cell{TransparentColor, 255}));
    key.Use = false;
    LayOutAllFormats(formats, Solid(4, 4), key);
    EXPECT_EQ(At(formats[8].Picture, 1, 1), (Cell{Blue, 0}));
}

// A one-cell picture, unturned, at the given position in the alpha 48 format.
FolderFormat Dot(int left, int top, int transparency = 0)
{
    FolderFormat settings;
    settings.Picture = Solid(1, 1, Blue, transparency);
    settings.Width = 1; // two cells: the last one is the frame's edge
    settings.Height = 1;
    settings.Left = left;
    settings.Top = top;
    return settings;
}

// The first column and row where the preview is blue.
std::pair<int, int> BluePlace(const WorkSurface& preview)
{
    // Row by row, so the first blue cell found is the top-left of the drawn dot; (-1, -1) when
    // none is blue.
    for (int y = 0; y < preview.Height(); ++y)
        for (int x = 0; x < preview.Width(); ++x)
            if (preview.Point(x, y) == Blue)
                return {x, y};
    return {-1, -1};
}

TEST(DrawFolder, PlacesThePictureInItsTurningFrame)
{
    // Both masks are NoLayer, so the preview shows the picture alone, with other cells white, as
    // column 24 below shows.
    const FolderArt clear = ArtWith(0, -1, 0, -1);
    WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
    // A 2 x 2 picture turns in a frame of round(1.5) = 2 columns, offset
    // floor((2 - 1) / 2) + 1 = 1; the frame's last column and row are not drawn.
    DrawFolder(Dot(0, 0), 8, clear, preview);
    EXPECT_EQ(BluePlace(preview), (std::pair{1, 1}));
    DrawFolder(Dot(3, 6), 8, clear, preview);
    EXPECT_EQ(BluePlace(preview), (std::pair{2, 3})) << "3 x 0.33 rounds to 1, 6 x 0.33 to 2";
    DrawFolder(Dot(1, 0), 8, clear, preview);
    EXPECT_EQ(BluePlace(preview), (std::pair{1, 1})) << "0.33 rounds to 0";

    FolderFormat big;
    big.Picture = Solid(32, 32);
    big.Width = big.Height = 31;
    big.Left = -48; // -15.84: 16 pixels left
    DrawFolder(big, 8, clear, preview);
    // Last column 31 turns in a frame of 46: offset floor(15 / 2) + 1 = 8,
    // less 16 pixels: the picture's columns 8..31 show at 0..23.
    EXPECT_EQ(preview.Point(0, 10), Blue);
    EXPECT_EQ(preview.Point(23, 10), Blue);
    EXPECT_EQ(preview.Point(24, 10), RGB(255, 255, 255));
}

TEST(DrawFolder, LayersAndDensity)
{
    const int32_t back = RGB(100, 100, 100), front = RGB(200, 0, 0);
    WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
    // Each DrawFolder call below writes the icon image of the given format into image.
    PixelBuffer image;

    // Half-transparent picture over an opaque back: the midpoint, opaque.
    DrawFolder(Dot(0, 0, 128), 8, ArtWith(back, 0, 0, -1), preview, &image);
    EXPECT_EQ(At(image, 1, 1), (Cell{BlendColors(Blue, back, 128), 0}));
    EXPECT_EQ(preview.Point(1, 1), BlendColors(Blue, back, 128));

    // Density 255 hides the flap in the preview; where nothing lies behind,
    // the image keeps the flap's colour at the mask's own transparency.
    FolderFormat dense = Dot(0, 0);
    dense.Picture = Solid(1, 1, TransparentColor);
    dense.Density = 255;
    // No back, and a front with mask level 40; the picture cell itself is TransparentColor.
    DrawFolder(dense, 8, ArtWith(0, -1, front, 40), preview, &image);
    EXPECT_EQ(preview.Point(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(At(image, 5, 5), (Cell{front, 40}));
    // Format 8's image is 48 pixels wide.
    EXPECT_EQ(image.MaxX(), 47);

    // Sixteen colours: transparency 127 is opaque, 128 dropped.
    const FolderArt clear = ArtWith(0, -1, 0, -1);
    DrawFolder(Dot(0, 0, 127), 2, clear, preview, &image);
    EXPECT_EQ(At(image, 1, 1), (Cell{Blue, 0}));
    DrawFolder(Dot(0, 0, 128), 2, clear, preview, &image);
    EXPECT_EQ(At(image, 1, 1).Colour, TransparentColor);
}

TEST(DrawFolder, AFullyTransparentPictureCellChangesNothing)
{
    const int32_t back = RGB(100, 100, 100), front = RGB(200, 0, 0);
    // A see-through back cell, and a flap where no back lies.
    for (const FolderArt& art : {ArtWith(back, 100, 0, -1), ArtWith(0, -1, front, 40)}) {
        WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
        PixelBuffer bare;
        PixelBuffer image;
        FolderFormat empty = Dot(0, 0);
        empty.Picture = Solid(1, 1, TransparentColor);
        DrawFolder(empty, 8, art, preview, &bare);
        // A picture with alpha brings its clear cells as a colour at 255.
        DrawFolder(Dot(0, 0, 255), 8, art, preview, &image);
        // So transparency 255 must count as no picture, against a see-through back as well as over
        // a lone flap.
        EXPECT_EQ(At(image, 1, 1), At(bare, 1, 1));
    }
}

TEST_F(CommandFixture, FolderFinishBuildsTheTickedFormats)
{
    AddFilledImage(32, 32, 32);
    FolderFormats formats;
    LayOutAllFormats(formats, Solid(48, 48, RGB(10, 200, 30), 60), ColourKey{});
    std::array<bool, FolderFormatCount> ticked{};
    // Only formats 0 and 5 are ticked, so the callback runs twice and the document ends with two
    // images: 16 x 16 at 4 bits, then 48 x 48 at 8 bits.
    ticked[0] = ticked[5] = true;
    int made = 0;
    CreateFolderIcon(state, view, formats, ticked, Art(), [&] { ++made; });
    const IconDocument& document = state.Document;
    EXPECT_EQ(made, 2);
    ASSERT_EQ(document.LastIcon, 1);
    EXPECT_EQ(document.Info(0), (IconImageInfo{15, 15, 4, 0, 0}));
    EXPECT_EQ(document.Info(1), (IconImageInfo{47, 47, 8, 0, 0}));
    for (int image = 0; image < 2; ++image)
        for (int y = 0; y <= document.Info(image).MaxY; ++y)
            for (int x = 0; x <= document.Info(image).MaxX; ++x) {
                // Plane 1 must be 0 everywhere; in image 0 every colour that is not negative must
                // already be one of the 16 colours.
                ASSERT_EQ(document.Pixel(image, x, y, 1), 0) << "one-bit transparency";
                const int32_t color = document.Pixel(image, x, y, 0);
                if (image == 0 && color >= 0) {
                    ASSERT_EQ(GetNearest16Color(color), color);
                }
            }
    // The wizard leaves the first image current and the document unsaved.
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_FALSE(document.Saved);
}

} // namespace
