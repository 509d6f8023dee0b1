/*
 * Checks the icon writer through the bytes it saves. Each test adds images to a cleared document,
 * fills plane 0 through Colour, then calls Write to save out.ico in a temporary folder and read
 * the bytes back. The expected offsets follow the file layout: a 6-byte header and a 16-byte entry
 * per image. Each bitmap image then has a 40-byte header, a palette of 4 << depth bytes for depths
 * up to 8, and bottom-up colour rows and AND rows, each padded to 4 bytes. RowStride,
 * GetImageDataSize and GetImageEntrySize compute those sizes, and the RecordingView logs progress
 * and mode changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "document/file_bytes.h"
#include "document/icon_fixtures.h"
#include "support/recording_view.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/image_encoders.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class IcoWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Document.ClearImages();
    }
    // Writes the document and returns the file's bytes.
    std::vector<uint8_t> Write()
    {
        // EXPECT rather than ASSERT, so a failed save still reads the path and the byte comparison
        // shows what was left.
        const std::string path = dir.File("out.ico");
        EXPECT_TRUE(WriteICOFile(state, view, path).Ok());
        return ReadBytes(path);
    }
    void AddImage(int width, int height, int16_t depth, int16_t compressed = 0)
    {
        // The document takes the last column and row index, hence width - 1 and height - 1. A
        // compressed value of 1 marks the image for PNG form.
        state.Document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, compressed);
    }
    // A reference into plane 0 of the most recently added image, so assigning through it changes
    // the document directly.
    int32_t& Colour(int x, int y) { return state.Document.Pixel(state.Document.LastIcon, x, y, 0); }

    TempFolder dir;
    EditorState state;
    RecordingView view;
};

} // namespace

// Bits per row round up to whole 4-byte units. Widths 33 to 39 at 1 bit need 5 bytes and become 8,
// 129 to 135 need 17 and become 20, and 225 to 231 need 29 and become 32.
TEST(ImageSizes, RowsArePaddedToFourBytes)
{
    for (int width = 33; width <= 39; ++width)
        EXPECT_EQ(RowStride(width, 1), 8) << width;
    for (int width = 129; width <= 135; ++width)
        EXPECT_EQ(RowStride(width, 1), 20) << width;
    for (int width = 225; width <= 231; ++width)
        EXPECT_EQ(RowStride(width, 1), 32) << width;
    EXPECT_EQ(RowStride(3, 4), 4);
    EXPECT_EQ(RowStride(5, 24), 16);
    EXPECT_EQ(RowStride(256, 32), 1024);

    // IconImageInfo lists the last row before the last column, so {0, 0, 1, ...} is one 1-bit
    // pixel and {2, 4, ...} is 5 wide and 3 tall. The pixel's data is a 4-byte colour row plus a
    // 4-byte AND row. Its entry adds the 40-byte header and an 8-byte palette, for 56.
    const IconImageInfo pixel{0, 0, 1, 0, 0};
    EXPECT_EQ(GetImageDataSize(pixel), 8);
    EXPECT_EQ(GetImageEntrySize(pixel), 56);
    // 5 x 3 at each depth: header, palette, colour rows, AND rows of 4 bytes.
    EXPECT_EQ(GetImageEntrySize({2, 4, 4, 0, 0}), 40 + 64 + 3 * 4 + 3 * 4);
    EXPECT_EQ(GetImageEntrySize({2, 4, 8, 0, 0}), 40 + 1024 + 3 * 8 + 3 * 4);
    EXPECT_EQ(GetImageEntrySize({2, 4, 24, 0, 0}), 40 + 3 * 16 + 3 * 4);
    EXPECT_EQ(GetImageEntrySize({2, 4, 32, 0, 0}), 40 + 3 * 20 + 3 * 4);
    // A PNG-flagged image counts in bitmap form outside an icon save.
    EXPECT_EQ(GetImageEntrySize({2, 4, 32, 0, 1}), GetImageEntrySize({2, 4, 32, 0, 0}));
}

// The image data sits at offset 22, after the 6-byte header and the single 16-byte entry, and its
// 56 bytes match GetImageEntrySize for one 1-bit pixel.
TEST_F(IcoWriter, OnePixelMonochromeIconByteForByte)
{
    AddImage(1, 1, 1);
    Colour(0, 0) = RGB(255, 255, 255);
    const std::vector<uint8_t> expected{
        0, 0, 1, 0, 1, 0,                             // ICONDIR
        1, 1, 2, 0, 1, 0, 1, 0, 56, 0, 0, 0, 22, 0, 0, 0, // entry
        40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 8, 0, 0, 0, // header
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 255, 255, 255, 0,                 // palette
        0x80, 0, 0, 0,                                // colour row
        0, 0, 0, 0,                                   // AND row
    };
    EXPECT_EQ(Write(), expected);
}

TEST_F(IcoWriter, TransparentAndInversePixelsAtEachDepth)
{
    struct Case {
        int16_t depth;
        std::vector<uint8_t> colourRow;
        uint8_t mask;
    };
    const std::vector<Case> cases{
        {1, {0x40, 0, 0, 0}, 0xC0},
        {4, {0x0F, 0, 0, 0}, 0xC0},
        {8, {254, 255, 0, 0}, 0xC0},
        {24, {0, 0, 0, 255, 255, 255, 0, 0}, 0xC0},
        {32, {0, 0, 0, 0, 0, 0, 0, 0}, 0x80}, // inverse pixels of 32-bit images are not masked
    };
    for (const Case& c : cases) {
        state.Document.ClearImages();
        AddImage(2, 1, c.depth);
        Colour(0, 0) = TransparentColor;
        Colour(1, 0) = InverseColor;
        const std::vector<uint8_t> bytes = Write();
        // Colour rows start after the directory and header, plus a palette of 4 << depth bytes (8,
        // 64 or 1024) for depths up to 8.
        const std::size_t rows = 22 + 40 + (c.depth <= 8 ? 4u << c.depth : 0u);
        const std::vector<uint8_t> colourRow(bytes.begin() + static_cast<std::ptrdiff_t>(rows),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(rows + c.colourRow.size()));
        EXPECT_EQ(colourRow, c.colourRow) << c.depth;
        EXPECT_EQ(bytes.at(rows + c.colourRow.size()), c.mask) << c.depth;
        // A one-row image has a single AND row, so the file must end 4 bytes after the colour row.
        EXPECT_EQ(bytes.size(), rows + c.colourRow.size() + 4) << c.depth;
    }
}

// Pixels pack two per byte, first in the high nibble. 0x78 holds grey and silver at 7 and 8, and
// 0x09 shows RGB(1, 2, 3) landing on index 0 and red on 9.
TEST_F(IcoWriter, FourBitPixelsTakeTheirTableIndex)
{
    AddImage(4, 1, 4);
    Colour(0, 0) = RGB(128, 128, 128); // grey sits at 7
    Colour(1, 0) = RGB(192, 192, 192); // silver at 8
    Colour(2, 0) = RGB(1, 2, 3);       // not in the table
    Colour(3, 0) = RGB(255, 0, 0);
    const std::vector<uint8_t> bytes = Write();
    EXPECT_EQ(bytes[22 + 40 + 7 * 4], 128);
    EXPECT_EQ(bytes[22 + 40 + 8 * 4], 192);
    EXPECT_EQ(bytes[22 + 40 + 64], 0x78);
    EXPECT_EQ(bytes[22 + 40 + 65], 0x09);
}

// A 256-pixel side does not fit the entry's width and height bytes, so it is written as 0 there.
// The header keeps 256 and a height of 512, counting colour and AND rows. The size is 22 + 40,
// plus 256 colour rows of 1024 bytes, plus 256 AND rows of 32 bytes.
TEST_F(IcoWriter, FullSizeImageWritesZeroWidthAndHeightBytes)
{
    AddImage(256, 256, 32);
    const std::vector<uint8_t> bytes = Write();
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 0);
    EXPECT_EQ(U32At(bytes, 22 + 4), 256u);
    EXPECT_EQ(U32At(bytes, 22 + 8), 512u);
    EXPECT_EQ(bytes.size(), 22u + 40 + 256 * 1024 + 256 * 32);
}

// Two entries make a 38-byte directory, so the PNG starts at 38 and the bitmap image follows it.
// The PNG entry still reports 2 colours and depth 1 for its 1-bit image.
TEST_F(IcoWriter, PngImagesStandInTheirPlaceWithTheirDepthInTheEntry)
{
    AddPatternImage(state.Document, 256, 256, 1, 1, 7);
    AddImage(16, 16, 4);
    const std::vector<uint8_t> bytes = Write();
    const uint32_t pngLength = U32At(bytes, 6 + 8);
    EXPECT_EQ(bytes[6 + 2], 2) << "colour count of the 1-bit image";
    EXPECT_EQ(U16At(bytes, 6 + 6), 1u) << "depth of the 1-bit image";
    EXPECT_EQ(U32At(bytes, 6 + 12), 38u);
    EXPECT_EQ(U32At(bytes, 22 + 12), 38u + pngLength);
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin() + 38));
    EXPECT_EQ(bytes.size(), 38u + pngLength + static_cast<uint32_t>(GetImageEntrySize(state.Document.Info(1))));
}

// Two images give two progress steps and the working indicator is shown, then hidden. Saving an
// icon clears the cursor mode with a single mode change and leaves the status text empty.
TEST_F(IcoWriter, ReportsProgressAndSwitchesToIconMode)
{
    state.Document.CURMode = true;
    AddImage(16, 16, 32);
    AddImage(48, 48, 32, 1);
    Write();
    const std::vector<std::string> log{"I_ST", "I_OD", "I_HD", "I_HF", "I_AI", "IC_I:0", "IC_C:32", "I_FS", "I_EX"};
    EXPECT_EQ(view.SaveLog, log);
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.ProgressMax, 2);
    EXPECT_EQ(view.ProgressAdded, 2);
    EXPECT_EQ(view.StatusTexts.back(), "");
    EXPECT_FALSE(state.Document.CURMode);
    EXPECT_EQ(view.ModeChanges, 1);
}

// Depth 7 makes the save fail. The old bytes stay, ANIMode is kept, the log stops at I_OD, and
// kept.ico is the only file left in the folder.
TEST_F(IcoWriter, FailedSaveKeepsTheOldFileAndTheMode)
{
    const std::string path = dir.File("kept.ico");
    const std::vector<uint8_t> old{1, 2, 3};
    WriteBytes(path, old);
    state.Document.ANIMode = true;
    AddImage(16, 16, 32);
    AddImage(16, 16, 7); // a depth no encoder writes
    EXPECT_EQ(WriteICOFile(state, view, path).Error, WriteError::UnsupportedDepth);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(state.Document.ANIMode);
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.SaveLog.back(), "I_OD");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";

    // While the bad image remains, a path in a missing folder still reports UnsupportedDepth, so
    // that error takes precedence. Once the image is deleted, the unwritable path gives
    // FileNotWritten and the mode is still kept.
    EXPECT_EQ(WriteICOFile(state, view, dir.File("missing/folder.ico")).Error, WriteError::UnsupportedDepth);
    state.Document.DeleteImage(1);
    EXPECT_EQ(WriteICOFile(state, view, dir.File("missing/folder.ico")).Error, WriteError::FileNotWritten);
    EXPECT_TRUE(state.Document.ANIMode);
}

namespace {

// The colour of every pixel of the first image of an 8-bit icon, through its
// palette.
std::vector<int32_t> EightBitColours(const std::vector<uint8_t>& bytes, int width, int height)
{
    const std::size_t palette = 22 + 40;
    const std::size_t rows = palette + 1024;
    const auto stride = static_cast<std::size_t>(RowStride(width, 8));
    std::vector<int32_t> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stored bottom-up, so row y lies height - 1 - y strides after the palette.
            // Each palette entry holds blue, green, red, hence red comes from entry + 2.
            const uint8_t index = bytes.at(rows + static_cast<std::size_t>(height - 1 - y) * stride + x);
            const std::size_t entry = palette + 4u * index;
            colours.push_back(RGB(bytes[entry + 2], bytes[entry + 1], bytes[entry]));
        }
    return colours;
}

} // namespace

// 127 x 2 = 254 colours, all distinct because row 0 has green from 1 up and row 1 has green 0.
// Then (0, 0) and (0, 1) become black and white, which are expected[0] and expected[127] in
// row-major order. Being no more than 254, the colours must read back unchanged through the
// palette.
TEST_F(IcoWriter, EightBitImageWhoseColoursFitIsWrittenExactly)
{
    // 254 colours, many a step of one apart, with black and white among them.
    AddImage(127, 2, 8);
    std::vector<int32_t> expected;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 127; ++x) {
            Colour(x, y) = y == 0 ? RGB(x, x + 1, 0) : RGB(255 - x, 0, x);
            expected.push_back(Colour(x, y));
        }
    Colour(0, 0) = 0;
    Colour(0, 1) = RGB(255, 255, 255);
    expected[0] = 0;
    expected[127] = RGB(255, 255, 255);
    EXPECT_EQ(EightBitColours(Write(), 127, 2), expected);
}

// The gradient has 4096 colours, more than 254, so a palette is built and the image dithered onto
// it. Entries 254 and 255 must be black and white. The transparent pixel at (5, 5), stored in file
// row 63 - 5 = 58, must take index 254.
TEST_F(IcoWriter, EightBitImageOfManyColoursIsDitheredOntoItsOwnPalette)
{
    AddImage(64, 64, 8);
    std::vector<int32_t> original;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Colour(x, y) = RGB(x * 4, y * 4, (x + y) * 2);
            original.push_back(Colour(x, y));
        }
    Colour(5, 5) = TransparentColor;
    const std::vector<uint8_t> bytes = Write();
    EXPECT_EQ(U32At(bytes, 22 + 40 + 254 * 4), 0u);
    EXPECT_EQ(U32At(bytes, 22 + 40 + 255 * 4), 0x00FFFFFFu);
    EXPECT_EQ(bytes[22 + 40 + 1024 + 58 * 64 + 5], 254) << "the transparent pixel";

    const std::vector<int32_t> written = EightBitColours(bytes, 64, 64);
    const std::set<int32_t> distinct(written.begin(), written.end());
    EXPECT_LE(distinct.size(), 255u) << "254 colours and black for the transparent pixel";
    EXPECT_GT(distinct.size(), 150u) << "a gradient keeps many colours";
    int64_t totalError = 0;
    for (std::size_t i = 0; i < written.size(); ++i)
        totalError += std::abs((written[i] & 0xFF) - (original[i] & 0xFF)) +
                      std::abs((written[i] >> 8 & 0xFF) - (original[i] >> 8 & 0xFF)) +
                      std::abs((written[i] >> 16) - (original[i] >> 16));
    // Absolute differences of the three channels are summed per pixel, then averaged over the 4096
    // pixels.
    EXPECT_LT(totalError / static_cast<int64_t>(written.size()), 16) << "mean error over the three channels";
}

// The 8-bit save reduces colours to a palette, while the floating selection's pixels and its 2 x 3
// bounds must come through untouched.
TEST_F(IcoWriter, EightBitPaletteStepLeavesTheFloatingSelectionAlone)
{
    AddPatternImage(state.Document, 32, 32, 8, 0, 3);
    state.Sel.ResizeBuffer(2, 3);
    state.Sel.SelPixels.at(1, 2, 0) = RGB(9, 8, 7);
    state.Sel.Selected = true;
    const Selection before = state.Sel;
    Write();
    EXPECT_EQ(state.Sel.SelPixels, before.SelPixels);
    EXPECT_EQ(state.Sel.SelMaxX, 2);
    EXPECT_EQ(state.Sel.SelMaxY, 3);
}
