/*
 * Tests importing the image of an icon file into a Selection, against icons made by ImageMagick
 * and icotool and against decodings by Pillow. The IconImport fixture writes files in a temporary
 * folder, runs ImportIconImage with scripted answers to message boxes, and keeps the boxes it
 * showed. ExpectMatchesPillow then compares the selection pixel by pixel with Pillow's decoding.
 * Other tests hand-build bitmap headers to check size limits, masked colours and truncated data.
 * Each failure is expected to end with one exclamation box naming the file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "glimworth/document/imports/icon_import.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"
#include "support/layered_pictures.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// The failure text that follows the path and CRLF in each refusal.
const std::string CorruptFile =
    "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.";

class IconImport : public ::testing::Test {
protected:
    // A picture made by ImageMagick, stored as an icon of bitDepth bits by icotool.
    std::string MakeIcon(const std::string& picture, int bitDepth)
    {
        // The PNG name is the same on every call, so a later call overwrites it. The icon name
        // carries the depth.
        const std::string png = folder.File("picture.png");
        const std::string icon = folder.File("picture" + std::to_string(bitDepth) + ".ico");
        EXPECT_TRUE(MakeWithImageMagick(picture + " " + ShellQuote(png)));
        // icotool -c creates an icon from the PNG, and -b gives the bit depth it is stored at.
        EXPECT_TRUE(RunPeer(IcoTool, {"-c", "-b", std::to_string(bitDepth), "-o", icon, png}).Succeeded());
        return icon;
    }

    // Imports with one OK answer queued when a failure message is expected.
    bool Import(const std::string& path, bool expectFailure = false)
    {
        ScriptedQuestions questions;
        // The queued OK answers the single failure box. A test that expects success queues
        // nothing.
        if (expectFailure)
            questions.AnswerMessageBox(AnswerOK);
        const bool imported = ImportIconImage(selection, questions, path);
        // Kept after the call so a test can count and read the boxes shown.
        shown = questions.AskedOf<MessageBoxRequest>();
        return imported;
    }

    // Pillow shows AND-masked pixels (and 32-bit pixels) through their alpha.
    // Masked black must become TransparentColor and masked white
    // InverseColor; other colours stay. Only 32-bit images carry a
    // transparency.
    void ExpectMatchesPillow(const RgbaImage& peer, int bitDepth)
    {
        ASSERT_EQ(selection.SelMaxX, peer.Width - 1);
        ASSERT_EQ(selection.SelMaxY, peer.Height - 1);
        for (int y = 0; y < peer.Height; ++y) {
            for (int x = 0; x < peer.Width; ++x) {
                SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
                const uint8_t* pixel = peer.at(x, y);
                const int32_t colour = RGB(pixel[0], pixel[1], pixel[2]);
                const int alpha = pixel[3];
                const int32_t actual = selection.SelPixels.at(x, y, PixelSlab::ColourPlane);
                // Transparency is expected to be 255 minus alpha for 32-bit images and 0 for the
                // others, which carry only the AND mask.
                EXPECT_EQ(selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane), bitDepth == 32 ? 255 - alpha : 0);
                const int32_t masked = colour == 0 ? TransparentColor : colour == RGB(255, 255, 255) ? InverseColor : colour;
                // A fully opaque pixel was not under the mask and must keep its colour exactly.
                if (alpha == 255)
                    EXPECT_EQ(actual, colour);
                else if (bitDepth == 32) // the mask bit of a partly transparent pixel is the writer's choice
                    EXPECT_TRUE(actual == colour || actual == masked) << actual;
                else
                    EXPECT_EQ(actual, masked);
            }
        }
    }

    // folder owns the files made during a test, selection receives each import, and shown holds
    // the boxes of the last Import.
    TempFolder folder;
    Selection selection;
    std::vector<MessageBoxRequest> shown;
};

// A bit depth and the ImageMagick arguments of the picture stored at it.
struct DepthCase {
    int BitDepth;
    const char* Picture;
};

TEST_F(IconImport, EachDepthMatchesPillow)
{
    // Odd widths test the row padding and the last nibble; the transparent
    // corners test the AND mask.
    const std::string corner = " -alpha set -region 3x2+0+0 -alpha transparent +region";
    const DepthCase cases[] = {
        {1, "-size 33x5 xc:white -fill black -draw 'rectangle 3,1 20,3'"},
        {4, "-seed 3 -size 15x9 plasma:fractal -colors 12"},
        {8, "-seed 4 -size 20x12 plasma:fractal -colors 200"},
        {24, "-seed 5 -size 5x7 plasma:fractal"},
        {32, "-seed 6 -size 24x16 plasma:fractal -channel A -fx 'i/w' +channel"},
    };
    for (const DepthCase& depth : cases) {
        SCOPED_TRACE(depth.BitDepth);
        const std::string icon = MakeIcon(std::string(depth.Picture) + corner, depth.BitDepth);
        ASSERT_TRUE(Import(icon));
        // A successful import shows no box.
        EXPECT_TRUE(shown.empty());
        // Compared with the first image Pillow decodes from the icon.
        ExpectMatchesPillow(DecodeWithPillow(icon).at(0), depth.BitDepth);
    }
}

TEST_F(IconImport, TakesTheFirstSmallBitmapImage)
{
    const std::string icon = folder.File("multi.ico");
    // auto-resize stores the picture at 256, 128 and 48 pixels.
    ASSERT_TRUE(MakeWithImageMagick("-seed 7 -size 300x300 plasma:fractal -define icon:auto-resize=256,128,48 " +
                                    ShellQuote(icon)));
    ASSERT_TRUE(Import(icon));
    const std::vector<RgbaImage> images = DecodeWithPillow(icon);
    // The selection must match the 48-pixel image, the one the import takes, and it is compared as
    // a 32-bit image.
    const auto small = std::find_if(images.begin(), images.end(), [](const RgbaImage& image) { return image.Width == 48; });
    ASSERT_NE(small, images.end());
    ExpectMatchesPillow(*small, 32);
}

TEST_F(IconImport, FileWithoutSmallBitmapImageFails)
{
    const std::string large = folder.File("large.ico");
    // Holds only 256 and 128 pixel images, none of which the import takes.
    ASSERT_TRUE(MakeWithImageMagick("-seed 8 -size 300x300 plasma:fractal -define icon:auto-resize=256,128 " +
                                    ShellQuote(large)));
    const std::string empty = folder.Write("empty.ico", "");
    // A file of large images, an empty file and a path with no file all end the same way: false
    // and one box.
    for (const std::string& path : {large, empty, folder.File("missing.ico")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Import(path, true));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Text, path + "\r\n" + CorruptFile);
        EXPECT_EQ(shown[0].Icon, MessageIcon::Exclamation);
    }
}

// A bitmap header of a 16-bit-wide 24-bit image whose full width and
// doubled height are given, followed by enough pixel bytes for a 16 x 16 image.
std::string HeaderWithSize(uint32_t width, uint32_t doubledHeight)
{
    // 40 header bytes, then a 16 x 16 plane at three bytes a pixel, then 64 bytes of AND mask. The
    // mask takes 4 padded bytes per row for 16 rows.
    std::string bytes(40 + 16 * 16 * 3 + 16 * 4, '\0');
    // Writes value little-endian, lowest byte first, starting at offset at.
    const auto put = [&bytes](std::size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    // In the bitmap info header the first field is its size, 40. Offset 12 holds the plane count
    // and offset 14 the bit count.
    put(0, 40);
    put(4, width);
    // Icon bitmaps give twice the image height, covering the colour rows and the mask rows.
    put(8, doubledHeight);
    bytes[12] = 1;
    bytes[14] = 24;
    return bytes;
}

TEST_F(IconImport, WholeWidthAndHeightAreCheckedBeforeAllocating)
{
    // 16 wide with a doubled height of 32 is a 16 x 16 image, so both maxima are 15.
    EXPECT_TRUE(Import(folder.Write("fits.ico", HeaderWithSize(16, 32))));
    EXPECT_EQ(selection.SelMaxX, 15);
    EXPECT_EQ(selection.SelMaxY, 15);
    // Each pair sets a width or height that the import must refuse from the header alone, with one
    // failure box.
    for (const auto& [width, doubledHeight] : {std::pair<uint32_t, uint32_t>{0x01000010, 32}, {0x110, 32},
                                               {16, 0x7FFFFFFE}, {16, 0x20000020}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << doubledHeight);
        EXPECT_FALSE(Import(folder.Write("huge.ico", HeaderWithSize(width, doubledHeight)), true));
    }
}

TEST_F(IconImport, MaskedWhiteStaysInverseInThirtyTwoBitImages)
{
    // A 2 x 1 32-bit image: white and black, both under a set mask bit.
    std::string bytes = HeaderWithSize(2, 2).substr(0, 40);
    // Raises the bit count of the 2 x 1 header to 32.
    bytes[14] = 32;
    bytes += std::string("\xFF\xFF\xFF\x00\x00\x00\x00\x00", 8);
    bytes += std::string("\xC0\x00\x00\x00", 4);
    ASSERT_TRUE(Import(folder.Write("masked.ico", bytes)));
    // Under a set mask bit, white becomes InverseColor in a 32-bit image too, and alpha 0 gives
    // transparency 255.
    EXPECT_EQ(selection.SelPixels.at(0, 0, PixelSlab::ColourPlane), InverseColor);
    EXPECT_EQ(selection.SelPixels.at(1, 0, PixelSlab::ColourPlane), TransparentColor);
    EXPECT_EQ(selection.SelPixels.at(0, 0, PixelSlab::TransparencyPlane), 255);
}

TEST_F(IconImport, MaskedPixelsWithAlphaKeepTheirColour)
{
    // A 3 x 1 32-bit image under a set mask bit: opaque white, half-transparent
    // black, and white with alpha 0.
    std::string bytes = HeaderWithSize(3, 2).substr(0, 40);
    bytes[14] = 32;
    bytes += std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x80\xFF\xFF\xFF\x00", 12);
    bytes += std::string("\xE0\x00\x00\x00", 4);
    ASSERT_TRUE(Import(folder.Write("alpha.ico", bytes)));
    // An opaque masked pixel keeps its colour and has transparency 0.
    EXPECT_EQ(selection.SelPixels.at(0, 0, PixelSlab::ColourPlane), RGB(255, 255, 255));
    EXPECT_EQ(selection.SelPixels.at(0, 0, PixelSlab::TransparencyPlane), 0);
    EXPECT_EQ(selection.SelPixels.at(1, 0, PixelSlab::ColourPlane), RGB(0, 0, 0));
    // Transparency is 255 minus the alpha, and this pixel's black is not turned into
    // TransparentColor.
    EXPECT_EQ(selection.SelPixels.at(1, 0, PixelSlab::TransparencyPlane), 127);
    // Only the pixel with alpha 0 is treated as masked white.
    EXPECT_EQ(selection.SelPixels.at(2, 0, PixelSlab::ColourPlane), InverseColor);
}

TEST_F(IconImport, ImageWhoseDataEndsEarlyFails)
{
    const std::string icon = MakeIcon("-seed 9 -size 16x16 plasma:fractal", 24);
    const std::string bytes = TempFolder::Read(icon);
    // A file one byte shorter than icotool wrote must already fail with a box.
    EXPECT_FALSE(Import(folder.Write("cut.ico", bytes.substr(0, bytes.size() - 1)), true));
}

} // namespace
