/*
 * Checks how icon bytes become document images. It covers mask and palette handling per depth,
 * alpha, odd row widths, directory entries, PNG entries, truncated and corrupt input, the
 * path-based entry point and failure messages. Files are built in memory with BitmapImage and
 * IconFile and read through the fixture into an EditorState with a RecordingView. Results are
 * inspected via Pixel(image, x, y, plane), where plane 0 holds colour and plane 1 holds 255 minus
 * alpha. Any failed read must leave the document empty and unnamed.
 */
#include <gtest/gtest.h>

#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "document/hand_built_icons.h"
#include "support/recording_view.h"
#include "document/file_bytes.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Mask function that masks no pixel.
const auto Nothing = [](int, int) { return false; };

// Every pixel gets the same value with a full top byte and no mask bit; the default reads back as
// 0x102030.
std::vector<uint8_t> Opaque32(int width, int height, uint32_t colour = 0xFF102030)
{
    return BitmapImage(width, height, 32, {}, [=](int, int) { return colour; }, Nothing);
}

// Each pixel is RGB(x, y, 7) at alpha 200, which the reader stores as 255 - 200 = 55 in plane 1.
std::vector<uint8_t> PNGBytes(int width, int height)
{
    c32bppDIB image;
    EXPECT_TRUE(image.InitializeDIB(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, RGB(x, y, 7), 200);
    std::vector<uint8_t> png;
    EXPECT_TRUE(image.SaveToStream_PNG(png));
    return png;
}

class IconFileReading : public ::testing::Test {
protected:
    IconReadResult Read(const std::vector<uint8_t>& bytes) { return ReadIconBytes(state, view, bytes); }
    const IconDocument& document() const { return state.Document; }

    EditorState state;
    RecordingView view;
};

// Below 32 bits the AND mask's meaning depends on the colour. Masked black becomes
// TransparentColor, masked white becomes InverseColor, and other masked colours stay. Row 0 is
// masked and row 1 is not, so row 1's black and white stay plain.
TEST_F(IconFileReading, MaskTurnsBlackTransparentAndWhiteInverseBelow32Bits)
{
    const std::vector<int32_t> palette = {0, RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255)};
    // Column 0 black, 1 white, 2 red, 3 blue; row 0 masked, row 1 not.
    const auto image = BitmapImage(4, 2, 4, palette, [](int x, int) { return uint32_t(x); },
                                   [](int, int y) { return y == 0; });
    ASSERT_TRUE(Read(IconFile({{image, 4, 2, 1, 4}})).Succeeded());
    EXPECT_EQ(document().Pixel(0, 0, 0, 0), TransparentColor);
    EXPECT_EQ(document().Pixel(0, 1, 0, 0), InverseColor);
    EXPECT_EQ(document().Pixel(0, 2, 0, 0), RGB(255, 0, 0)) << "a masked colour stays";
    EXPECT_EQ(document().Pixel(0, 3, 1, 0), RGB(0, 0, 255)) << "palette entries are blue, green, red";
    EXPECT_EQ(document().Pixel(0, 0, 1, 0), 0);
    EXPECT_EQ(document().Pixel(0, 1, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(document().Pixel(0, 2, 0, 1), 0) << "plane 1 stays opaque below 32 bits";
}

// Alpha is x + 16 * y shifted into the top byte, so it wraps mod 256. (0, 16) has alpha 0 and
// turns transparent, while (0, 5) has 80 and stays white.
TEST_F(IconFileReading, ThirtyTwoBitImagesTakeAlphaAndHaveNoInversePixels)
{
    const auto image = BitmapImage(16, 32, 32, {},
                                   [](int x, int y) { return uint32_t(x + 16 * y) << 24 | (x == 0 ? 0xFFFFFF : 0x0000FF); },
                                   [](int x, int) { return x == 0; });
    ASSERT_TRUE(Read(IconFile({{image, 16, 32}})).Succeeded());
    // Info lists the last row, 31, before the last column, 15.
    EXPECT_EQ(document().Info(0), (IconImageInfo{31, 15, 32, 0, 0}));
    EXPECT_EQ(document().Pixel(0, 0, 16, 0), TransparentColor) << "masked white with alpha 0";
    EXPECT_EQ(document().Pixel(0, 0, 5, 0), RGB(255, 255, 255)) << "masked white with alpha keeps its colour";
    EXPECT_EQ(document().Pixel(0, 3, 31, 0), RGB(255, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(document().Pixel(0, x, y, 1), 255 - (x + 16 * y) % 256) << x << "," << y;
}

// Each width forces padding or a partial byte. 15 pixels at 4 bits end in half a byte, 5 at 24
// bits give 15 bytes padded to 16, 130 at 1 bit give 17 padded to 20, and 33 at 8 bits give 33
// padded to 36.
TEST_F(IconFileReading, RowLayoutsOfOddWidths)
{
    const auto index = [](int x, int y) { return uint32_t((x + y) % 16); };
    const auto colour = [](int x, int y) { return uint32_t(RGB(x * 10, y * 20, 99)); };
    std::vector<int32_t> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(RGB(i, 255 - i, i / 2));
    const std::vector<DirectoryEntry> entries = {
        {BitmapImage(15, 3, 4, std::vector<int32_t>(palette.begin(), palette.begin() + 16), index, Nothing), 15, 3, 1, 4},
        {BitmapImage(5, 3, 24, {}, colour, Nothing), 5, 3, 1, 24},
        {BitmapImage(130, 2, 1, {0, RGB(255, 255, 255)}, [](int x, int) { return uint32_t(x % 3 == 0); }, Nothing), 130, 2, 1, 1},
        {BitmapImage(33, 2, 8, palette, [](int x, int y) { return uint32_t(x * 7 + y); }, Nothing), 33, 2, 1, 8},
    };
    ASSERT_TRUE(Read(IconFile(entries)).Succeeded());
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(document().Pixel(0, 14, y, 0), palette[index(14, y)]) << "the last column's high nibble";
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(document().Pixel(1, x, y, 0), static_cast<int32_t>(colour(x, y)));
    }
    for (int x = 0; x < 130; ++x)
        EXPECT_EQ(document().Pixel(2, x, 1, 0), x % 3 == 0 ? RGB(255, 255, 255) : 0);
    // Index 32 * 7 + 1 = 225 checks the last column of the 8-bit image.
    EXPECT_EQ(document().Pixel(3, 32, 1, 0), palette[32 * 7 + 1]);
}

// An entry width of 0 means 256, and a nonzero reserved byte drops the entry. A depth of 0 is
// taken from the bitmap header, and a PNG entry becomes a compressed 32-bit image. Three images
// remain, and the last one read becomes current.
TEST_F(IconFileReading, DirectoryRules)
{
    std::vector<DirectoryEntry> entries = {
        {Opaque32(256, 256), 0, 0, 1, 32},         // 0 stands for 256
        {Opaque32(8, 8), 8, 8, 1, 32, 1},          // bReserved not 0: skipped
        {Opaque32(24, 24), 24, 24, 1, 0},          // depth from the bitmap header
        {PNGBytes(20, 10), 20, 10, 1, 0},          // PNG carries alpha: 32 bits
    };
    const IconReadResult result = Read(IconFile(entries));
    ASSERT_TRUE(result.Succeeded());
    EXPECT_FALSE(result.ConvertedNonStandard16ColorImages);
    ASSERT_EQ(document().ImageCount(), 3);
    EXPECT_EQ(document().CurrentIcon, 2);
    EXPECT_EQ(document().Info(0), (IconImageInfo{255, 255, 32, 0, 0}));
    EXPECT_EQ(document().Info(1), (IconImageInfo{23, 23, 32, 0, 0}));
    EXPECT_EQ(document().Info(2), (IconImageInfo{9, 19, 32, 0, 1}));
    EXPECT_EQ(document().Pixel(2, 19, 9, 0), RGB(19, 9, 7));
    EXPECT_EQ(document().Pixel(2, 19, 9, 1), 55);

    // The view gets one undrawn entry, one status line and one event pump per image, and a single
    // mode change for the whole read.
    EXPECT_EQ(view.BuiltEntries, std::vector<bool>(3, false)) << "one undrawn entry per recorded image";
    EXPECT_EQ(view.StatusTexts, (std::vector<std::string>{"Loading icon 1 of 3.", "Loading icon 2 of 3.",
                                                          "Loading icon 3 of 3."}));
    EXPECT_EQ(view.EventPumps, 3);
    EXPECT_EQ(view.ModeChanges, 1);
}

// Of 200 entries only the first 175 are read, and the status counts out of 175.
TEST_F(IconFileReading, StopsAt175Images)
{
    const std::vector<DirectoryEntry> entries(200, DirectoryEntry{Opaque32(1, 1), 1, 1});
    ASSERT_TRUE(Read(IconFile(entries)).Succeeded());
    EXPECT_EQ(document().ImageCount(), 175);
    EXPECT_EQ(view.StatusTexts.back(), "Loading icon 175 of 175.");
}

TEST_F(IconFileReading, ColourRowsCutShortLeaveThatImageBlank)
{
    std::vector<uint8_t> bytes = IconFile({{Opaque32(4, 4), 4, 4}, {Opaque32(8, 8), 8, 8}});
    // The 8 x 8 32-bit image ends in 8 colour rows of 32 bytes and 8 AND rows of 4. Cutting 42
    // bytes removes all 32 mask bytes and 10 colour bytes. The image is still recorded at its size
    // but left fully transparent, while the first image is untouched.
    bytes.resize(bytes.size() - 8 * 4 - 10); // the second image's last colour rows and its mask
    ASSERT_TRUE(Read(bytes).Succeeded());
    ASSERT_EQ(document().ImageCount(), 2);
    EXPECT_EQ(document().Pixel(0, 3, 3, 0), 0x102030);
    EXPECT_EQ(document().Info(1), (IconImageInfo{7, 7, 32, 0, 0}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(document().Pixel(1, x, y, 0), TransparentColor);
}

TEST_F(IconFileReading, MaskRowsCutShortCountAsMasked)
{
    std::vector<uint8_t> bytes =
        IconFile({{BitmapImage(4, 2, 24, {}, [](int x, int) { return x == 0 ? 0u : 0x123456u; }, Nothing), 4, 2, 1, 24}});
    // Colour rows are 12 bytes, and the one-byte AND rows pad to 4. Rows run bottom-up, so the
    // last 4 bytes are the top row's mask. Without them, black (0, 0) counts as masked black and
    // turns transparent, while the other colour and the bottom row's black stay.
    bytes.resize(bytes.size() - 4); // the top mask row
    ASSERT_TRUE(Read(bytes).Succeeded());
    EXPECT_EQ(document().Pixel(0, 0, 0, 0), TransparentColor);
    EXPECT_EQ(document().Pixel(0, 1, 0, 0), 0x123456);
    EXPECT_EQ(document().Pixel(0, 0, 1, 0), 0) << "the bottom row has its mask";
}

struct BrokenCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    IconReadStatus Expected;
};

// Overwrites 4 bytes at offset with value, lowest byte first, in a copy of the file.
std::vector<uint8_t> WithDword(std::vector<uint8_t> bytes, std::size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

std::vector<BrokenCase> BrokenFiles()
{
    const std::vector<uint8_t> good = IconFile({{Opaque32(4, 4), 4, 4}});
    constexpr std::size_t Header = 22; // the image's BITMAPINFOHEADER
    std::vector<uint8_t> lowDepth = good;
    // Offset 14 of the header is the bit count, and 6 + 3 is the first entry's reserved byte.
    lowDepth[Header + 14] = 16;
    std::vector<uint8_t> zeroDepth = good;
    zeroDepth[Header + 14] = 0;
    std::vector<uint8_t> reservedOnly = good;
    reservedOnly[6 + 3] = 1;
    std::vector<uint8_t> noPalette = IconFile({{BitmapImage(4, 4, 8, std::vector<int32_t>(256, 0), [](int, int) { return 0u; }, Nothing), 4, 4}});
    // An 8-bit image needs a 1024-byte palette after its header; keeping only 600 bytes leaves the
    // palette running past the end.
    noPalette.resize(Header + 40 + 600);
    const std::vector<uint8_t> png = PNGBytes(4, 4);
    std::vector<uint8_t> garbagePNG = png;
    // The signature and the first chunk's length and type stay; the rest is filler, so decoding
    // fails.
    std::fill(garbagePNG.begin() + 16, garbagePNG.end(), 0x5A);
    // Offset 0 covers the reserved word and the type, and offset 2 the type and the count. 6 + 8
    // and 6 + 12 are the first entry's size and image offset, and header + 4 and + 8 are the width
    // and height. The header height counts colour and AND rows, so 514 stands for 257.
    return {
        {"empty file", {}, IconReadStatus::NoImage},
        {"shorter than the directory", {0, 0, 1}, IconReadStatus::CorruptFile},
        {"idReserved not 0", WithDword(good, 0, 0x00010001), IconReadStatus::CorruptFile},
        {"cursor type under an icon's name", IconFile({{Opaque32(4, 4), 4, 4}}, 2), IconReadStatus::CorruptFile},
        {"idCount 0", WithDword(good, 2, 0x00000001), IconReadStatus::CorruptFile},
        {"directory cut short", std::vector<uint8_t>(good.begin(), good.begin() + 15), IconReadStatus::CorruptFile},
        {"every entry reserved", reservedOnly, IconReadStatus::NoImage},
        {"offset beyond the file", WithDword(good, 6 + 12, 5000), IconReadStatus::CorruptFile},
        {"offset with the top bit set", WithDword(good, 6 + 12, 0x80000016), IconReadStatus::CorruptFile},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + Header + 30), IconReadStatus::CorruptFile},
        {"width 0", WithDword(good, Header + 4, 0), IconReadStatus::CorruptFile},
        {"width 257", WithDword(good, Header + 4, 257), IconReadStatus::CorruptFile},
        {"height 257", WithDword(good, Header + 8, 514), IconReadStatus::CorruptFile},
        {"negative height", WithDword(good, Header + 8, static_cast<uint32_t>(-8)), IconReadStatus::CorruptFile},
        {"depth 16", lowDepth, IconReadStatus::CorruptFile},
        {"depth 0", zeroDepth, IconReadStatus::CorruptFile},
        {"palette past the end", noPalette, IconReadStatus::CorruptFile},
        {"PNG size beyond the file", WithDword(IconFile({{png, 4, 4}}), 6 + 8, static_cast<uint32_t>(png.size() + 1)), IconReadStatus::CorruptFile},
        {"PNG of size 0", WithDword(IconFile({{png, 4, 4}}), 6 + 8, 0), IconReadStatus::CorruptFile},
        {"PNG that does not decode", IconFile({{garbagePNG, 4, 4}}), IconReadStatus::CorruptFile},
        {"PNG larger than 256", IconFile({{PNGBytes(257, 1), 1, 1}}), IconReadStatus::CorruptFile},
    };
}

// Each broken file is read over a document that has a name and cursor mode. The failure must leave
// no image, no name, the document marked saved, and neither cursor nor animated mode.
TEST_F(IconFileReading, BrokenFilesFailCleanly)
{
    for (const BrokenCase& c : BrokenFiles()) {
        SCOPED_TRACE(c.Name);
        state.Document.FileName = "/somewhere/old.ico";
        state.Document.FileNamed = true;
        state.Document.CURMode = true;
        const IconReadResult result = Read(c.Bytes);
        EXPECT_EQ(result.Status, c.Expected);
        EXPECT_EQ(document().LastIcon, -1);
        EXPECT_TRUE(document().FileName.empty());
        EXPECT_FALSE(document().FileNamed);
        EXPECT_TRUE(document().Saved);
        EXPECT_FALSE(document().CURMode || document().ANIMode);
    }
}

TEST_F(IconFileReading, ABrokenDirectoryFailsBeforeAnyImageIsRecorded)
{
    std::vector<uint8_t> bytes = IconFile({{Opaque32(4, 4), 4, 4}, {Opaque32(4, 4), 4, 4}, {Opaque32(4, 4), 4, 4}});
    // Byte 15 of the third entry is the top byte of its image offset, making the offset at least
    // 0x10000000. The read must fail before the view gets any entry, so the whole directory is
    // checked before images are built.
    bytes[6 + 2 * 16 + 15] = 0x10; // the last entry's offset lies far beyond the file
    EXPECT_EQ(Read(bytes).Status, IconReadStatus::CorruptFile);
    EXPECT_TRUE(view.BuiltEntries.empty());
}

// Every prefix of a two-image file, an 8-bit bitmap then a PNG, is read. A prefix may still
// succeed, but any failure must leave no image behind.
TEST_F(IconFileReading, EveryTruncationEndsInAResult)
{
    const std::vector<uint8_t> good =
        IconFile({{BitmapImage(9, 5, 8, std::vector<int32_t>(256, RGB(1, 2, 3)), [](int x, int) { return uint32_t(x); }, Nothing), 9, 5},
                  {PNGBytes(6, 6), 6, 6}});
    for (std::size_t length = 0; length < good.size(); ++length) {
        const IconReadResult result = Read(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
        if (!result.Succeeded()) {
            EXPECT_EQ(document().LastIcon, -1) << length;
        }
    }
}

// Each read replaces the document's images, so each count reflects the latest file. An upper-case
// .ICO extension reads both images, a name ending otherwise finds only the bitmap image, and a
// missing file reports CorruptFile.
TEST(IconFilePaths, ExtensionDecidesTheReader)
{
    TempFolder dir;
    const std::vector<uint8_t> icon = IconFile({{Opaque32(4, 4), 4, 4}, {PNGBytes(4, 4), 4, 4}});
    for (const char* name : {"upper.ICO", "plain.ico", "backup.ico.bak"})
        WriteBytes(dir.File(name), icon);
    EditorState state;
    DocumentView view;
    ASSERT_TRUE(ReadIconFile(state, view, dir.File("upper.ICO")).Succeeded());
    EXPECT_EQ(state.Document.ImageCount(), 2);
    ASSERT_TRUE(ReadIconFile(state, view, dir.File("backup.ico.bak")).Succeeded());
    EXPECT_EQ(state.Document.ImageCount(), 1) << "a scan finds only the bitmap-form image";
    EXPECT_EQ(ReadIconFile(state, view, dir.File("missing.ico")).Status, IconReadStatus::CorruptFile);
}

// With the last argument true, a CorruptFile failure calls the file a renamed picture; rfind at 0
// checks the start of the text. NoImage gives the general text either way, and with false both
// statuses read alike.
TEST(IconReadMessages, PicturesUnderAnIconsNameAreNamedSo)
{
    const std::string renamed = ReadFailureMessage(IconReadStatus::CorruptFile, "/p/x.ico", true);
    EXPECT_EQ(renamed.rfind("/p/x.ico\r\nGlimworth cannot read this file.  This file is a renamed picture file.", 0), 0u);
    EXPECT_EQ(ReadFailureMessage(IconReadStatus::NoImage, "/p/x.ico", true),
              "/p/x.ico\r\nGlimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.");
    EXPECT_EQ(ReadFailureMessage(IconReadStatus::CorruptFile, "a", false),
              ReadFailureMessage(IconReadStatus::NoImage, "a", false));
}

} // namespace
