// Files read by scanning for embedded bitmap headers: cursors and any file
// that holds icon images (programs, libraries, resources).
#include <gtest/gtest.h>

#include "glimworth/document/formats/scanned_file_reader.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "document/hand_built_icons.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Builds a square bitmap whose every pixel holds value. With the two-colour palette, value 1 at a
// palette depth gives RGB(200, 100, 50). At 24 bits the value is the colour itself, so 0x00FF00
// reads as RGB(0, 255, 0).
std::vector<uint8_t> Image(int width, int bitCount, uint32_t value)
{
    return BitmapImage(width, width, bitCount, {RGB(9, 9, 9), RGB(200, 100, 50)}, [=](int, int) { return value; },
                       [](int, int) { return false; });
}

class ScannedReading : public ::testing::Test {
protected:
    IconReadResult Read(const std::vector<uint8_t>& bytes, IconFileKind kind)
    {
        return ReadScannedBytes(state, view, bytes, kind);
    }
    EditorState state;
    RecordingView view;
};

TEST_F(ScannedReading, ImagesInsideOtherDataAreFoundInFileOrder)
{
    ByteWriter file;
    // Each bitmap follows some text because a header at byte 0 is not found, as the next test
    // shows.
    file.text("MZ program header and code ").bytes(Image(16, 8, 1)).text("more code").bytes(Image(5, 24, 0x00FF00));
    ASSERT_TRUE(Read(file.Bytes, IconFileKind::Other).Succeeded());
    const IconDocument& document = state.Document;
    ASSERT_EQ(document.ImageCount(), 2);
    // Info holds width and height less one: the 16-wide image reads as 15 and the 5-wide one as 4.
    EXPECT_EQ(document.Info(0), (IconImageInfo{15, 15, 8, 0, 0}));
    EXPECT_EQ(document.Info(1), (IconImageInfo{4, 4, 24, 0, 0}));
    EXPECT_EQ(document.Pixel(0, 3, 3, 0), RGB(200, 100, 50));
    EXPECT_EQ(document.Pixel(1, 4, 4, 0), RGB(0, 255, 0));
    EXPECT_FALSE(document.CURMode || document.ANIMode);
    EXPECT_EQ(view.StatusTexts.front(), "Getting Icon Information");
    EXPECT_EQ(view.BuiltEntries, std::vector<bool>(2, false));
}

TEST_F(ScannedReading, AHeaderAtTheFirstByteIsNotFound)
{
    // A file that is only a header at offset 0 yields CorruptFile, while an empty file yields
    // NoImage.
    EXPECT_EQ(Read(Image(8, 24, 0), IconFileKind::Other).Status, IconReadStatus::CorruptFile);
    EXPECT_EQ(Read({}, IconFileKind::Other).Status, IconReadStatus::NoImage);
}

TEST_F(ScannedReading, CursorKeepsItsFirstImageAndTheFirstEntrysHotspot)
{
    // Three directory entries with hotspots (5,9), (1,1) and (2,2); the final 2 is the cursor file
    // type in the directory header.
    const std::vector<uint8_t> cursor =
        IconFile({{Image(32, 1, 1), 32, 32, 5, 9}, {Image(16, 24, 0x123456), 16, 16, 1, 1}, {Image(8, 8, 0), 8, 8, 2, 2}}, 2);
    ASSERT_TRUE(Read(cursor, IconFileKind::Cursor).Succeeded());
    const IconDocument& document = state.Document;
    // Only the first image is kept; it becomes the current image and carries the first entry's
    // hotspot.
    ASSERT_EQ(document.ImageCount(), 1);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_EQ(document.Info(0), (IconImageInfo{31, 31, 1, 0, 0}));
    EXPECT_EQ(document.DocProps.HotspotX, 5);
    EXPECT_EQ(document.DocProps.HotspotY, 9);
    EXPECT_TRUE(document.CURMode);
    EXPECT_FALSE(document.ANIMode);
}

TEST_F(ScannedReading, CursorTellsHowManyImagesItHeld)
{
    c32bppDIB picture;
    ASSERT_TRUE(picture.InitializeDIB(8, 8));
    std::vector<uint8_t> png;
    ASSERT_TRUE(picture.SaveToStream_PNG(png));
    const std::vector<uint8_t> three =
        IconFile({{Image(32, 1, 1), 32, 32}, {Image(16, 24, 1), 16, 16}, {Image(8, 8, 0), 8, 8}}, 2);
    std::vector<uint8_t> countTooLarge = three;
    // Byte 4 is the low byte of the directory's entry count. 200 sixteen-byte entries would run
    // past this file, so the three headers the scan finds give the count.
    countTooLarge[4] = 200; // 200 entries cannot fit: the scan's count stands
    ByteWriter oneAndStray;
    oneAndStray.bytes(IconFile({{Image(16, 24, 1), 16, 16}}, 2)).text("x").bytes(Image(8, 8, 0));

    const struct {
        const char* Name;
        std::vector<uint8_t> File;
        int Held; // 0: nothing left out
    } cases[] = {
        {"three bitmaps", three, 3},
        {"one image", IconFile({{Image(16, 24, 1), 16, 16}}, 2), 0},
        {"a PNG image the scan cannot find", IconFile({{Image(16, 24, 1), 16, 16}, {png, 8, 8}}, 2), 2},
        {"a directory count past the file", countTooLarge, 3},
        {"a stray header after a one-entry directory", oneAndStray.Bytes, 0},
    };
    // Held follows the directory count when it fits the file and the scan's count otherwise. The
    // PNG case reports 2 though the scan finds one header. The stray-header case reports 0 though
    // the scan finds two. Every case still yields a one-image document.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const IconReadResult result = Read(c.File, IconFileKind::Cursor);
        ASSERT_TRUE(result.Succeeded());
        EXPECT_EQ(result.CursorImagesHeld, c.Held);
        EXPECT_EQ(state.Document.ImageCount(), 1);
    }
    ByteWriter program;
    program.text("MZ").bytes(Image(16, 8, 1)).bytes(Image(8, 8, 1));
    // A non-cursor read keeps every image found, so CursorImagesHeld stays 0.
    EXPECT_EQ(Read(program.Bytes, IconFileKind::Other).CursorImagesHeld, 0) << "only cursors drop images";
}

TEST_F(ScannedReading, PNGCursorsAreNotFound)
{
    c32bppDIB image;
    ASSERT_TRUE(image.InitializeDIB(8, 8));
    std::vector<uint8_t> png;
    ASSERT_TRUE(image.SaveToStream_PNG(png));
    // The file's only image is PNG, which the header scan does not find, so the read fails and
    // LastIcon stays -1 with no image added.
    EXPECT_EQ(Read(IconFile({{png, 8, 8, 1, 1}}, 2), IconFileKind::Cursor).Status, IconReadStatus::CorruptFile);
    EXPECT_EQ(state.Document.LastIcon, -1);
}

TEST_F(ScannedReading, OtherFilesLeaveCursorPropertiesAlone)
{
    // Values set before reading that a non-cursor read must leave unchanged.
    state.Document.DocProps.HotspotX = 7;
    state.Document.DocProps.Title = "before";
    ByteWriter file;
    file.text("x").bytes(Image(4, 4, 1));
    ASSERT_TRUE(Read(file.Bytes, IconFileKind::Other).Succeeded());
    EXPECT_EQ(state.Document.DocProps.HotspotX, 7);
    EXPECT_EQ(state.Document.DocProps.Title, "before");
}

TEST(EmbeddedHeaders, AcceptanceTest)
{
    ByteWriter file;
    // A zero byte first, since a header at offset 0 is not accepted; the header then starts at
    // offset 1, the offset passed to the check.
    file.u8(0).bytes(Image(4, 4, 0));
    const std::vector<uint8_t> good = file.Bytes;
    EXPECT_TRUE(IsEmbeddedBitmapHeader(ByteView(good), 1));
    // Each pair changes one byte at 1 plus a field offset of the 40-byte bitmap header, and each
    // change alone must make the check fail.
    const std::vector<std::pair<std::size_t, uint8_t>> spoilers = {
        {1 + 1, 1},   // biSize above 255
        {1 + 12, 2},  // two planes
        {1 + 14, 16}, // depth 16
        {1 + 16, 1},  // compressed
        {1 + 18, 1},
        {1 + 24, 1},
        {1 + 4, 0},   // width 0
        {1 + 8, 1},   // height 1 / 2 rounds to 0
    };
    for (const auto& [offset, value] : spoilers) {
        std::vector<uint8_t> bytes = good;
        bytes[offset] = value;
        EXPECT_FALSE(IsEmbeddedBitmapHeader(ByteView(bytes), 1)) << offset;
    }
    // The leading byte plus the 40 header bytes, with everything after the header cut off.
    const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 41);
    EXPECT_FALSE(IsEmbeddedBitmapHeader(ByteView(headerOnly), 1)) << "a header must end before the file does";
}

TEST(EmbeddedHeaders, AtMost175AreFound)
{
    ByteWriter file;
    file.u8(0);
    // 200 one-pixel 32-bit bitmaps follow a leading zero byte, but the scan returns no more than
    // 175 headers.
    for (int i = 0; i < 200; ++i)
        file.bytes(Image(1, 32, 0));
    EXPECT_EQ(FindEmbeddedBitmapHeaders(ByteView(file.Bytes)).size(), 175u);
}

} // namespace
