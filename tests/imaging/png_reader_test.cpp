/*
 * Tests the PNG reader on peer-made files, compared pixel by pixel with ImageMagick on every
 * reading path, and on broken files that must fail with zlib on and off. It also covers the size
 * limit, checksums, tolerated oddities, 16-bit transparency keys, row filters and interlacing, and
 * short or offset input to LoadPicture_Stream. PngBuilder assembles chunks, WithHeader makes a
 * file from IHDR fields and raw rows, and LoadOwn loads with a chosen zlib setting and size limit.
 */
#include "glimworth/imaging/c32bppDIB.h"
#include "platform/zlib_library.h"
#include "png_test_files.h"

#include <gtest/gtest.h>

#include <QDir>

namespace glimworth {
namespace {

using test::PngBuilder;

// Every colour type at every legal depth, interlaced and not, with and
// without tRNS, in several sizes, as another decoder reads them.
TEST(PngReader, DecodesTheTableOfPeerFilesOnAllThreePaths)
{
    TempFolder dir;
    ASSERT_TRUE(test::RunPngPeerScript("png_table.py", {dir.Path().string()}));
    std::vector<std::string> files;
    // Files are taken in name order, and their results line up with the peer's by index.
    for (const QString& name : QDir(QString::fromStdString(dir.Path().string())).entryList({"*.png"}, QDir::Files, QDir::Name))
        files.push_back(dir.File(name.toStdString()));
    ASSERT_GT(files.size(), 260u);
    const std::vector<test::RgbaImage> peers = test::DecodeWithImageMagick(files, dir);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // An empty peer result means ImageMagick could not read the file.
        ASSERT_FALSE(peers[i].Pixels.empty()) << files[i];
        for (const test::ReadingPath& path : test::AllReadingPaths) {
            c32bppDIB image(path.options);
            ASSERT_TRUE(image.LoadPicture_File(files[i])) << files[i] << " on the " << path.name;
            // PixelDifference returns an empty string when the pixels match.
            EXPECT_EQ(test::PixelDifference(image, peers[i]), "") << files[i] << " on the " << path.name;
            EXPECT_EQ(image.ImageType(), c32bppDIB::DecodedFromPng);
        }
    }
}

// A 3 x 2 8-bit RGB image, unfiltered.
std::vector<uint8_t> SmallRgbRows()
{
    // Each row is a filter byte 0 followed by 3 pixels of 3 bytes, so two rows take 2 × (1 + 9) =
    // 20 bytes.
    return {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 100, 110, 120, 130, 140, 150, 160, 170, 180};
}

PngBuilder ValidSmallRgb()
{
    PngBuilder png;
    // Header takes width, height, bit depth and colour type, where type 2 is truecolour.
    png.Header(3, 2, 8, 2).ImageData(SmallRgbRows()).End();
    return png;
}

c32bppDIB LoadOwn(const std::vector<uint8_t>& bytes, bool zlib, int maxDimension = c32bppDIB::DefaultMaxDimension)
{
    c32bppDIB image(CodecOptions{zlib, false});
    image.SetMaxDimension(maxDimension);
    (void)image.LoadPicture_Stream(bytes);
    return image;
}

std::vector<uint8_t> WithHeader(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType, uint8_t interlace, const std::vector<uint8_t>& rows)
{
    PngBuilder png;
    png.Header(width, height, depth, colorType, interlace).ImageData(rows).End();
    return png.Bytes();
}

TEST(PngReader, BrokenFilesFailCleanlyOnTheOwnReader)
{
    const std::vector<uint8_t> valid = ValidSmallRgb().Bytes();
    auto patched = [&](std::size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> copy = valid;
        // Writes bytes over a copy of the valid file at the given offset.
        std::copy(bytes.begin(), bytes.end(), copy.begin() + static_cast<long>(at));
        return copy;
    };
    std::vector<uint8_t> idatPastEnd = valid;
    // Dropping 20 bytes removes the 12-byte IEND and 8 bytes of the chunk before it, so that chunk
    // claims more than remains.
    idatPastEnd.resize(valid.size() - 20);
    std::vector<uint8_t> noEnd = valid;
    // Exactly the 12-byte IEND chunk is dropped.
    noEnd.resize(valid.size() - 12);
    PngBuilder shortHeader, noImageData, emptyImageData, distanceBeforeStart;
    // Only 9 of the 13 IHDR bytes are given.
    shortHeader.Chunk("IHDR", {0, 0, 0, 3, 0, 0, 0, 2, 8}).ImageData(SmallRgbRows()).End();
    noImageData.Header(3, 2, 8, 2).Chunk("tEXt", {'a', 0, 'b'}).Chunk("tEXt", std::vector<uint8_t>(60, 'x')).End();
    emptyImageData.Header(3, 2, 8, 2).Chunk("IDAT", {}).Chunk("tEXt", std::vector<uint8_t>(60, 'x')).End();
    // A stored-free fixed block that copies from before the first byte.
    distanceBeforeStart.Header(3, 2, 8, 2).Chunk("IDAT", {0x78, 0x01, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01}).Chunk("tEXt", std::vector<uint8_t>(60, 'x')).End();
    // Patch offsets count the 8-byte signature and IHDR's 8 bytes of length and type. Inside IHDR,
    // byte 10 is the compression method and byte 11 the filter method.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"wrong signature", patched(1, {'p'})},
        {"chunk length with the top bit set", patched(8, {0x80})},
        {"chunk running past the end", idatPastEnd},
        {"no IEND", noEnd},
        {"IHDR shorter than 13 bytes", shortHeader.Bytes()},
        {"width 0", WithHeader(0, 2, 8, 2, 0, SmallRgbRows())},
        {"depth 3", WithHeader(3, 2, 3, 2, 0, SmallRgbRows())},
        {"colour type 5", WithHeader(3, 2, 8, 5, 0, SmallRgbRows())},
        {"truecolour at depth 4", WithHeader(3, 2, 4, 2, 0, SmallRgbRows())},
        {"interlace 2", WithHeader(3, 2, 8, 2, 2, SmallRgbRows())},
        {"compression method 1", patched(8 + 8 + 10, {1})},
        {"filter method 1", patched(8 + 8 + 11, {1})},
        {"8192 x 8192 overflows", WithHeader(8192, 8192, 8, 2, 0, SmallRgbRows())},
        {"no IDAT", noImageData.Bytes()},
        {"IDAT of length 0 only", emptyImageData.Bytes()},
        {"image data cut short", WithHeader(3, 2, 8, 2, 0, {0, 1, 2})},
        {"distance before the start", distanceBeforeStart.Bytes()},
    };
    for (const auto& c : cases)
        for (bool zlib : {true, false}) {
            c32bppDIB image(CodecOptions{zlib, true});
            EXPECT_FALSE(image.LoadPicture_Stream(c.bytes)) << c.what;
            EXPECT_FALSE(image.HasImage()) << c.what;
            // The 1 << 20 limit makes sure each file is refused for its fault, not for its size.
            EXPECT_EQ(LoadOwn(c.bytes, zlib, 1 << 20).HasImage(), false) << c.what << (zlib ? " with zlib" : " without zlib");
        }
}

TEST(PngReader, RefusesImagesLargerThanTheCallerAllows)
{
    for (const test::ReadingPath& path : test::AllReadingPaths) {
        c32bppDIB image(path.options);
        image.SetMaxDimension(2);
        // A limit of 2 refuses width 3, while a limit equal to the width is allowed.
        EXPECT_FALSE(image.LoadPicture_Stream(ValidSmallRgb().Bytes())) << path.name;
        image.SetMaxDimension(3);
        EXPECT_TRUE(image.LoadPicture_Stream(ValidSmallRgb().Bytes())) << path.name;
    }
}

TEST(PngReader, ChecksumsAreTestedOnlyWithZlib)
{
    PngBuilder badIdat, badTrns;
    badIdat.Header(3, 2, 8, 2).BadCrcChunk("IDAT", *platform::ZlibLibrary::Open().Compress(SmallRgbRows())).End();
    // With zlib the bad IDAT checksum fails the load; without zlib the data is used as is.
    EXPECT_FALSE(LoadOwn(badIdat.Bytes(), true).HasImage());
    EXPECT_TRUE(LoadOwn(badIdat.Bytes(), false).HasImage());
    // A damaged tRNS is dropped: the palette image decodes opaque.
    badTrns.Header(1, 1, 8, 3).Chunk("PLTE", {1, 2, 3}).BadCrcChunk("tRNS", {0}).ImageData({0, 0}).End();
    const c32bppDIB image = LoadOwn(badTrns.Bytes(), true);
    int32_t alpha;
    EXPECT_EQ(image.GetPixel(0, 0, alpha), 0x030201);
    EXPECT_EQ(alpha, 255);
    EXPECT_FALSE(image.Alpha());
}

TEST(PngReader, ToleratesWhatTheFormatLeavesLoose)
{
    int32_t alpha;
    // IHDR after the image data; an unknown chunk of length 0; a palette
    // index beyond PLTE comes out black; a short tRNS is ignored.
    PngBuilder late;
    // The tRNS holds one byte where truecolour needs six, IEND carries data, and IHDR comes after
    // IDAT.
    late.Chunk("abCd", {}).ImageData({0, 5, 6, 7}).Chunk("tRNS", {1}).Header(1, 1, 8, 2).Chunk("IEND", {1, 2, 3});
    const c32bppDIB lateImage = LoadOwn(late.Bytes(), true);
    ASSERT_TRUE(lateImage.HasImage());
    // Bytes 5, 6, 7 after the filter byte are red, green and blue.
    EXPECT_EQ(lateImage.GetPixel(0, 0, alpha), 7 << 16 | 6 << 8 | 5);
    EXPECT_EQ(alpha, 255);
    PngBuilder beyondPalette;
    beyondPalette.Header(2, 1, 8, 3).Chunk("PLTE", {9, 9, 9}).ImageData({0, 0, 7}).End();
    const c32bppDIB palette = LoadOwn(beyondPalette.Bytes(), false);
    EXPECT_EQ(palette.GetPixel(0, 0, alpha), 0x090909);
    // Index 7 lies beyond a one-entry palette, so it comes out black and still opaque.
    EXPECT_EQ(palette.GetPixel(1, 0, alpha), 0);
    EXPECT_EQ(alpha, 255);
    // Without PLTE: 1-bit indexes are black and white, deeper ones black.
    const c32bppDIB oneBit = LoadOwn(WithHeader(2, 1, 1, 3, 0, {0, 0x40}), true);
    EXPECT_EQ(oneBit.GetPixel(0, 0, alpha), 0);
    EXPECT_EQ(oneBit.GetPixel(1, 0, alpha), 0xFFFFFF);
    // 0xC0 puts index 3 in the top two bits, which is black without a palette.
    const c32bppDIB twoBit = LoadOwn(WithHeader(1, 1, 2, 3, 0, {0, 0xC0}), true);
    EXPECT_EQ(twoBit.GetPixel(0, 0, alpha), 0);
    EXPECT_EQ(alpha, 255);
}

TEST(PngReader, SixteenBitKeysCompareWholeSamples)
{
    // Two pixels: the key itself, and one that differs only in low bytes.
    PngBuilder png;
    // The key is red 0x1234, green 0x5678 and blue 0x9ABC. The second pixel differs only in red's
    // low byte, 0x35.
    png.Header(2, 1, 16, 2).Chunk("tRNS", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}).ImageData({0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x12, 0x35, 0x56, 0x78, 0x9A, 0xBC}).End();
    for (bool zlib : {true, false}) {
        const c32bppDIB image = LoadOwn(png.Bytes(), zlib);
        int32_t alpha;
        EXPECT_EQ(image.GetPixel(0, 0, alpha), 0);
        EXPECT_EQ(alpha, 0);
        // That pixel is not the key, so it is opaque and keeps the high byte of each sample: red
        // 0x12, green 0x56, blue 0x9A.
        EXPECT_EQ(image.GetPixel(1, 0, alpha), 0x9A5612);
        EXPECT_EQ(alpha, 255);
    }
}

TEST(PngReader, UnknownRowFiltersAndTheSmallestInterlacedImages)
{
    int32_t alpha;
    // Non-interlaced: a row with filter 7 is taken as stored.
    const c32bppDIB plain = LoadOwn(WithHeader(1, 2, 8, 0, 0, {0, 50, 7, 60}), true);
    ASSERT_TRUE(plain.HasImage());
    // The second row's filter byte 7 leaves its value 60 as stored, giving grey 60 in each
    // channel.
    EXPECT_EQ(plain.GetPixel(0, 1, alpha), 60 * 0x010101);
    // Interlaced: the same byte fails the image.
    EXPECT_FALSE(LoadOwn(WithHeader(1, 2, 8, 0, 1, {0, 50, 7, 60}), true).HasImage());
    // 1 x 1 interlaced: only the first pass holds a pixel; 1-bit grey with key 1.
    PngBuilder tiny;
    // tRNS sets grey key 1. The row is filter 0 and byte 0x80, whose top bit is the one pixel:
    // value 1, equal to the key.
    tiny.Header(1, 1, 1, 0, 1).Chunk("tRNS", {0, 1}).ImageData({0, 0x80}).End();
    const c32bppDIB key = LoadOwn(tiny.Bytes(), false);
    ASSERT_TRUE(key.HasImage());
    EXPECT_EQ(key.GetPixel(0, 0, alpha), 0);
    EXPECT_EQ(alpha, 0);
    EXPECT_TRUE(key.Alpha());
}

TEST(ImageObjectLoad, ShortOrMisplacedDataKeepsTheCurrentImage)
{
    c32bppDIB image(test::OwnWithZlib.options);
    ASSERT_TRUE(image.InitializeDIB(4, 4));
    const std::vector<uint8_t> valid = ValidSmallRgb().Bytes();
    // Each of these four loads is refused before the current image is touched: 56 bytes, a length
    // running past the end, an offset past the end and a missing file.
    EXPECT_FALSE(image.LoadPicture_Stream(std::vector<uint8_t>(valid.begin(), valid.begin() + 56)));
    EXPECT_FALSE(image.LoadPicture_Stream(valid, 10, valid.size()));
    EXPECT_FALSE(image.LoadPicture_Stream(valid, valid.size() + 1));
    EXPECT_FALSE(image.LoadPicture_File("/nonexistent/file.png"));
    EXPECT_EQ(image.Width(), 4);
    // 57 bytes without the signature reach the reader: the image is gone.
    EXPECT_FALSE(image.LoadPicture_Stream(std::vector<uint8_t>(57, 1)));
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(image.ImageType(), c32bppDIB::NoImage);
    // A PNG inside a larger array.
    std::vector<uint8_t> embedded(valid.size() + 6, 0xAA);
    // Five 0xAA bytes come before the PNG and one comes after it.
    std::copy(valid.begin(), valid.end(), embedded.begin() + 5);
    ASSERT_TRUE(image.LoadPicture_Stream(embedded, 5, valid.size()));
    int32_t alpha;
    // The second row's last bytes, 160, 170 and 180, are the red, green and blue of pixel (2, 1).
    EXPECT_EQ(image.GetPixel(2, 1, alpha), 180 << 16 | 170 << 8 | 160);
    // Truecolour without tRNS loads with no alpha.
    EXPECT_FALSE(image.Alpha());
}

} // namespace
} // namespace glimworth
