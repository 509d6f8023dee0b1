/*
 * Exercises the image object's members beyond plain pixel access: pixel byte transfer in chosen
 * layouts, BMP encoding checked by ImageMagick, keeping and reloading the original PNG bytes,
 * scaling, copying, trimming, mirroring, colour effects, and drawing, regions and dropped file
 * names. Every test starts from the same 3 x 2 picture built by Sample. ColourAt turns a pixel
 * into one comparable number. Colours are passed as 0xBBGGRR, so red is 0x0000FF.
 */
#include "glimworth/imaging/c32bppDIB.h"
#include "png_test_files.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace glimworth {
namespace {

// A 3 x 2 picture: top row red, green, transparent; bottom row blue at
// alpha 128, white, black.
c32bppDIB Sample()
{
    c32bppDIB image(CodecOptions{true, true});
    // A fresh image starts with every pixel clear, so pixel (2, 0) needs no call to stay
    // transparent.
    EXPECT_TRUE(image.InitializeDIB(3, 2));
    (void)image.SetPixel(0, 0, 0x0000FF, 255);
    (void)image.SetPixel(1, 0, 0x00FF00, 255);
    (void)image.SetPixel(0, 1, 0xFF0000, 128);
    (void)image.SetPixel(1, 1, 0xFFFFFF, 255);
    (void)image.SetPixel(2, 1, 0x000000, 255);
    return image;
}

int32_t ColourAt(const c32bppDIB& image, int x, int y)
{
    int32_t alpha;
    const int32_t colour = image.GetPixel(x, y, alpha);
    // -2 marks a clear pixel, apart from every colour and from the -1 that GetPixel gives outside
    // the image.
    return alpha == 0 ? -2 : colour;
}

TEST(ImageObjectMembers, PixelTransferLayouts)
{
    c32bppDIB image = Sample();
    std::vector<uint8_t> bytes;
    // RGB order, 3 bytes, padded rows, bottom-up, premultiplied.
    ASSERT_TRUE(image.GetDIBbits(bytes, {false, false, true, true, true}, 0, 0, 1, 0));
    // Two rows of the first column, each 3 bytes padded to 4, with the bottom row first. Blue 255
    // premultiplied by alpha 128 gives 128, then comes the red of the top row. The final 0 still
    // yields both rows.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 128, 0, 255, 0, 0, 0}));
    std::vector<uint8_t> mask;
    ASSERT_TRUE(image.GetAlphaMask(mask, false, false));
    // One byte per pixel, top row first: the alpha values 255, 255, 0, then 128, 255, 255.
    EXPECT_EQ(mask, (std::vector<uint8_t>{255, 255, 0, 128, 255, 255}));
    EXPECT_FALSE(image.GetDIBbits(bytes, {}, 2, 0, 2, 1)) << "leaves the image";
    // Writing the stored layout back reproduces the image; a short array fails.
    ASSERT_TRUE(image.GetDIBbits(bytes, {}));
    c32bppDIB copy(CodecOptions{true, true});
    ASSERT_TRUE(copy.InitializeDIB(3, 2));
    ASSERT_TRUE(copy.SetDIBbits(bytes, {}));
    EXPECT_EQ(ColourAt(copy, 0, 1), 0xFF0000);
    // The stored layout of a 3 x 2 image takes 3 × 2 × 4 = 24 bytes, so 23 is one short.
    EXPECT_FALSE(copy.SetDIBbits(std::vector<uint8_t>(23), {}));
}

TEST(ImageObjectMembers, BmpEncodingIsReadByAnotherDecoder)
{
    TempFolder dir;
    const c32bppDIB image = Sample();
    ASSERT_TRUE(image.SaveToFile(dir.File("sample.bmp")));
    const std::vector<uint8_t> bmp = test::ReadBytes(dir.File("sample.bmp"));
    // 54 bytes are the 14-byte file header plus the 40-byte info header, and byte 28 is the
    // bits-per-pixel field.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp[28], 32) << "bits per pixel";
    // At 4 bytes per pixel, rows need no padding: 54 + 24 = 78.
    EXPECT_EQ(bmp.size(), 54u + 3 * 2 * 4);
    c32bppDIB opaque = Sample();
    opaque.SetAlpha(false);
    std::vector<uint8_t> stream;
    ASSERT_TRUE(opaque.SaveToStream(stream));
    EXPECT_EQ(stream[28], 24);
    // Each row of 3 pixels takes 9 bytes, padded to 12, and two rows follow the 54 header bytes.
    EXPECT_EQ(stream.size(), 54u + 2 * 12) << "rows padded to 4 bytes";
    const std::vector<test::RgbaImage> peer = test::DecodeWithImageMagick({dir.File("sample.bmp")}, dir);
    ASSERT_EQ(peer.front().Width, 3);
    // ImageMagick reads the top-left pixel as opaque red in RGBA order, so the rows came out the
    // right way up.
    EXPECT_EQ(std::vector<uint8_t>(peer.front().at(0, 0), peer.front().at(0, 0) + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(ImageObjectMembers, KeptBytesAndReloading)
{
    std::vector<uint8_t> png;
    c32bppDIB source = Sample();
    ASSERT_TRUE(source.SaveToStream_PNG(png));
    c32bppDIB image(CodecOptions{true, false});
    std::vector<uint8_t> kept;
    ASSERT_TRUE(image.LoadPicture_Stream(png));
    // Without the fourth argument set, the loaded bytes are not kept.
    EXPECT_FALSE(image.GetOrginalFormat(kept));
    ASSERT_TRUE(image.LoadPicture_Stream(png, 0, 0, true));
    ASSERT_TRUE(image.GetOrginalFormat(kept));
    EXPECT_EQ(kept, png);
    (void)image.SetPixel(0, 0, 0x123456, 255);
    // Reloading from the kept bytes discards the edit at (0, 0) and brings back the sample's red.
    ASSERT_TRUE(image.LoadPicture_FromOrignalFormat());
    EXPECT_EQ(ColourAt(image, 0, 0), 0x0000FF);
    image.DestroyDIB();
    // DestroyDIB drops the kept bytes along with the pixels.
    EXPECT_FALSE(image.GetOrginalFormat(kept));
    EXPECT_FALSE(image.LoadPicture_Resource("missing.png", "nowhere"));
}

TEST(ImageObjectMembers, SizesCopiesTrimsAndMirrors)
{
    c32bppDIB image = Sample();
    int w = 0, h = 0;
    image.ScaleImage(30, 30, w, h, 0);
    // Mode 0 fits the 3 x 2 shape into 30 x 30 keeping its aspect: a scale of 10 gives 30 x 20.
    EXPECT_EQ(std::pair(w, h), std::pair(30, 20));
    image.ScaleImage(30, 30, w, h, 1);
    // Mode 1 keeps 3 x 2 here, though the box is larger.
    EXPECT_EQ(std::pair(w, h), std::pair(3, 2));
    image.ScaleImage(30, 30, w, h, 2);
    EXPECT_EQ(std::pair(w, h), std::pair(30, 30));

    c32bppDIB mirrored;
    // A negative width mirrors horizontally, so the red from column 0 lands in column 2.
    image.CopyImageTo(mirrored, -3, 0);
    EXPECT_EQ(ColourAt(mirrored, 2, 0), 0x0000FF);
    ASSERT_TRUE(mirrored.Resize(6, 4));
    EXPECT_EQ(mirrored.Width(), 6);

    int x, y;
    // Nothing is removed: the right column still holds opaque black at (2, 1).
    ASSERT_TRUE(image.TrimImage(false, 4, x, y, w, h)) << "trim the right side only";
    EXPECT_EQ(std::tuple(x, y, w, h), std::tuple(0, 0, 3, 2));
    c32bppDIB sparse(CodecOptions{true, true});
    ASSERT_TRUE(sparse.InitializeDIB(5, 5));
    (void)sparse.SetPixel(3, 1, 0xABCDEF, 9);
    // The only pixel has alpha 9, which still counts as content. Passing true crops the image
    // itself to the 1 x 1 bounds found at (3, 1).
    ASSERT_TRUE(sparse.TrimImage(true, 0, x, y, w, h));
    EXPECT_EQ(std::tuple(x, y, w, h, sparse.Width(), sparse.Height()), std::tuple(3, 1, 1, 1, 1, 1));
    EXPECT_EQ(ColourAt(sparse, 0, 0), 0xABCDEF);

    // Both axes flip, so (0, 0) and (2, 1) swap: red goes to the bottom right and black to the top
    // left.
    ASSERT_TRUE(image.MirrorImage(true, true));
    EXPECT_EQ(ColourAt(image, 2, 1), 0x0000FF);
    EXPECT_EQ(ColourAt(image, 0, 0), 0x000000);
}

TEST(ImageObjectMembers, Effects)
{
    c32bppDIB image = Sample();
    ASSERT_TRUE(image.MakeGrayScale(1));
    EXPECT_EQ(ColourAt(image, 0, 0), 76 * 0x010101);
    ASSERT_TRUE(image.MakeImageInverse());
    // White at (1, 1) was left white by the grey conversion and inverts to black.
    EXPECT_EQ(ColourAt(image, 1, 1), 0);
    EXPECT_EQ(ColourAt(image, 2, 0), -2) << "transparent pixels stay clear";
    ASSERT_TRUE(image.MakeTransparent(0xFFFFFF));
    // After the inversion the black pixel at (2, 1) is white, so it is the one made clear.
    EXPECT_EQ(ColourAt(image, 2, 1), -2);
    ASSERT_TRUE(image.CreateCheckerBoard(2, 0x111111, 0x222222));
    // Squares are 2 pixels wide: (1, 1) lies in the first square and (2, 1) in the next one
    // across.
    EXPECT_EQ(ColourAt(image, 1, 1), 0x111111);
    EXPECT_EQ(ColourAt(image, 2, 1), 0x222222);
    EXPECT_FALSE(image.Alpha());
    EXPECT_EQ(image.ImageType(), c32bppDIB::CheckerBoard);
    image.EraseDIB();
    EXPECT_EQ(ColourAt(image, 0, 0), -2);

    const c32bppDIB shadow = Sample().CreateDropShadow(2, 0x101010);
    // The shadow adds 2 pixels on each side: 3 + 2 × 2 = 7 wide and 2 + 2 × 2 = 6 high.
    EXPECT_EQ(std::pair(shadow.Width(), shadow.Height()), std::pair(7, 6));
    int32_t alpha;
    EXPECT_EQ(shadow.GetPixel(3, 3, alpha), 0x101010);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 255) << "blurred";
}

TEST(ImageObjectMembers, DrawingRegionsAndDroppedFiles)
{
    const c32bppDIB image = Sample();
    QImage canvas(10, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The painter lives in its own block so that it ends before the canvas is read.
        QPainter painter(&canvas);
        // A 6 x 4 destination at (4, 4) is twice the sample in each direction.
        ASSERT_TRUE(image.Render(painter, 4, 4, 6, 4));
        ASSERT_TRUE(image.RotateAtCenterPoint(painter, 180, 2, 2));
    }
    EXPECT_EQ(canvas.pixel(4, 4), qRgb(255, 0, 0)) << "stretched twice: red at the top left";
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 0, 0)) << "turned half round about (2, 2)";
    EXPECT_EQ(canvas.pixel(1, 2), qRgb(0, 255, 0));

    // Mode 0 counts the half-transparent blue: a 2-pixel band on top and a 3-pixel band below.
    EXPECT_EQ(image.CreateRegion(0).rectCount(), 2);
    // Mode 1 keeps only pixels at alpha 255, shifted by the (10, 0) offset: red and green above,
    // white and black below.
    EXPECT_EQ(image.CreateRegion(1, 10, 0), QRegion(10, 0, 2, 1) + QRegion(11, 1, 2, 1));
    EXPECT_EQ(image.CreateRegion(2).boundingRect(), QRect(0, 0, 3, 2));
    EXPECT_TRUE(image.CreateRegion(3).isEmpty());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a b.ico"), QUrl("https://example.com/x.ico")});
    // Only the local file comes back, as a plain path with its space unescaped; the web address is
    // left out.
    EXPECT_EQ(c32bppDIB::GetDroppedFileNames(data), (std::vector<std::string>{"/tmp/a b.ico"}));
    std::vector<std::string> pasted{"stale"};
    // Even with no clipboard to read, the stale entry is removed.
    EXPECT_EQ(c32bppDIB::GetPastedFileNames(pasted), 0) << "no application, no clipboard";
    EXPECT_TRUE(pasted.empty());
}

} // namespace
} // namespace glimworth
