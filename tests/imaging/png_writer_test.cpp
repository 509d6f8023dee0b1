/*
 * Tests for the PNG writer of c32bppDIB: images are built pixel by pixel, saved through
 * SaveToStream_PNG or SaveToFile_PNG, and the bytes taken apart with ChunksOf to check colour
 * type, chunk order and chunk contents. Round trips read the bytes back through every reading path
 * and compare exactly, while pngcheck and ImageMagick judge the written files from outside.
 * Setting any PNG property, as OwnPng does with the filter mode, steers a save to the own writer;
 * with none the bridge writes, and the own writer needs zlib.
 */
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/png_format.h"
#include "glimworth/services/special_colors.h"
#include "platform/zlib_library.h"
#include "png_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

namespace glimworth {
namespace {

using test::ChunksOf;
using test::PngChunk;

// A pixel as the image object takes it: RGB (red low) and alpha.
struct Pixel {
    int32_t colour;
    // 0 is fully transparent and 255 opaque; values in between make a pixel partly transparent,
    // which a single key colour cannot express.
    int32_t alpha;
};

// The default options are the bridge path's, zlib and bridge both on; failures are recorded with
// EXPECT, so a broken image is still returned and the test goes on.
c32bppDIB MakeImage(int width, int height, const std::function<Pixel(int, int)>& at, CodecOptions options = {true, true})
{
    c32bppDIB image(options);
    EXPECT_TRUE(image.InitializeDIB(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Pixel p = at(x, y);
            EXPECT_TRUE(image.SetPixel(x, y, p.colour, p.alpha));
        }
    return image;
}

std::vector<uint8_t> OwnPng(const c32bppDIB& source, int filterMode = 0)
{
    // Works on a copy so the property does not stick to the caller's image; setting it also sends
    // the save to the own writer, even for mode 0.
    c32bppDIB image = source;
    EXPECT_TRUE(image.PngPropertySet(cPNGWriter::FilterMode, int64_t{filterMode}));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(image.SaveToStream_PNG(bytes));
    return bytes;
}

// Offset 25 is IHDR's colour-type byte when IHDR comes first: 8 signature, 4 length, 4 type, 4
// width, 4 height, 1 depth; -1 for data too short to hold it.
int ColourType(const std::vector<uint8_t>& png) { return png.size() > 25 ? png[25] : -1; }

bool HasChunk(const std::vector<uint8_t>& png, const std::string& type)
{
    const auto chunks = ChunksOf(png);
    return std::any_of(chunks.begin(), chunks.end(), [&](const PngChunk& c) { return c.type == type; });
}

// Gives the first chunk of that type; an absent chunk and one with no data both come back empty,
// so HasChunk is needed to tell them apart.
std::vector<uint8_t> ChunkData(const std::vector<uint8_t>& png, const std::string& type)
{
    for (const PngChunk& c : ChunksOf(png))
        if (c.type == type)
            return c.data;
    return {};
}

std::string ImageDifference(const c32bppDIB& a, const c32bppDIB& b)
{
    // Unlike test::PixelDifference this compares colour even where alpha is 0, so our own readers
    // must keep the colour of transparent pixels.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            int32_t alphaA, alphaB;
            const int32_t colourA = a.GetPixel(x, y, alphaA), colourB = b.GetPixel(x, y, alphaB);
            if (colourA != colourB || alphaA != alphaB)
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    return {};
}

// The filter-type byte of every row.
std::vector<uint8_t> RowFilters(const std::vector<uint8_t>& png)
{
    const std::vector<uint8_t> header = ChunkData(png, "IHDR");
    const std::size_t width = ReadBigEndian32(&header.at(0)), height = ReadBigEndian32(&header.at(4));
    // One byte per sample: RGBA 4, RGB 3, anything else 1, which fits the 8-bit colour types 0, 2,
    // 3 and 6 these tests produce.
    const std::size_t samples = header.at(9) == 6 ? 4 : header.at(9) == 2 ? 3 : 1;
    // Each row starts with its filter-type byte, e.g. a 9-wide grey image has rows of 10 bytes and
    // a 20-wide RGBA one rows of 81.
    const std::size_t rowBytes = 1 + width * samples;
    std::vector<uint8_t> rows(height * rowBytes);
    // Only the first IDAT is inflated and its size must equal height × rowBytes, so all image data
    // must sit in that one chunk.
    EXPECT_EQ(platform::ZlibLibrary::Open().Uncompress(ChunkData(png, "IDAT"), rows), rows.size());
    std::vector<uint8_t> filters;
    for (std::size_t y = 0; y < height; ++y)
        filters.push_back(rows[y * rowBytes]);
    return filters;
}

struct WriterCase {
    const char* what;
    c32bppDIB image;
    // Expected IHDR colour type (0 grey, 2 RGB, 3 palette, 6 RGBA); keyed says whether a tRNS
    // chunk must appear.
    int colourType;
    bool keyed;
    uint8_t defaultFilter; // on every row under filter mode 0
    // The exact PLTE and tRNS data, where the case fixes them.
    std::optional<std::vector<uint8_t>> palette = std::nullopt;
    std::optional<std::vector<uint8_t>> transparency = std::nullopt;
};

std::vector<uint8_t> RedRamp()
{
    std::vector<uint8_t> palette;
    // 256 entries of (red, 0, 0), red ascending, 768 bytes: the PLTE expected when pixel values 0
    // to 255 are all used.
    for (int red = 0; red < 256; ++red)
        palette.insert(palette.end(), {static_cast<uint8_t>(red), 0, 0});
    return palette;
}

std::vector<WriterCase> WriterCases()
{
    // A fixed seed keeps the random pixels, and so the expected colour types, the same on every
    // run; any(n) yields 0 to n − 1.
    std::mt19937 random(5);
    auto any = [&](int n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    // Row filter-type numbers: 0 None, 4 Paeth.
    constexpr uint8_t None = 0, Paeth = 4;
    std::vector<WriterCase> cases;
    // Column 3 is fully transparent and every other pixel opaque grey with equal channels, so grey
    // with one key level suffices.
    cases.push_back({"grey with a key level", MakeImage(9, 7, [&](int x, int) -> Pixel { return x == 3 ? Pixel{0, 0} : Pixel{any(200) * 0x010101, 255}; }), 0, true, None});
    // Every pixel transparent: grey with key level 0, stored as one 16-bit big-endian sample,
    // hence two zero bytes.
    cases.push_back({"fully transparent", MakeImage(4, 3, [](int, int) { return Pixel{0x123456, 0}; }), 0, true, None, std::nullopt, std::vector<uint8_t>{0, 0}});
    // Alpha 100 on the diagonal cannot be a key, so the five grey levels go to a palette with
    // per-entry alpha.
    cases.push_back({"grey with a half-transparent level", MakeImage(5, 5, [&](int x, int y) -> Pixel { return {(x * 40) * 0x010101, x == y ? 100 : 255}; }), 3, true, None});
    cases.push_back({"palette with transparent entries", MakeImage(8, 8, [&](int x, int y) -> Pixel { return {any(6) * 0x203040, (x + y) % 3 == 0 ? 50 * any(4) : 255}; }), 3, true, None});
    // The transparent black entry leads PLTE and tRNS lists only its alpha, 0; entries past the
    // end of tRNS count as opaque.
    cases.push_back({"one transparent pixel among three colours: it leads the palette, the opaque entries follow in reverse",
                     MakeImage(4, 1, [](int x, int) -> Pixel {
                         const Pixel pixels[] = {{RGB(255, 0, 0), 255}, {0, 0}, {RGB(0, 255, 0), 255}, {RGB(0, 0, 255), 255}};
                         return pixels[x];
                     }),
                     3, true, None, std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}, std::vector<uint8_t>{0}});
    // The first 256 pixels take values 0 to 255, spread to distinct colours, and the rest repeat
    // them, so exactly 256 colours fill the palette without tRNS.
    cases.push_back({"256 colours scattered", MakeImage(48, 48, [&](int x, int y) -> Pixel { return {(y * 48 + x < 256 ? y * 48 + x : any(256)) * 0x000101 + 7, 255}; }), 3, false, None});
    cases.push_back({"256 reds: a full palette in ascending order", MakeImage(16, 16, [](int x, int y) -> Pixel { return {y * 16 + x, 255}; }), 3, false, None, RedRamp()});
    // Values 0 to 255 plus green make 257 colours, one more than a palette holds, so RGB is used;
    // the opaque image is still keyed, with key (1, 1, 1) as three 16-bit samples.
    cases.push_back({"257 colours: RGB with the first free blue as key",
                     MakeImage(17, 16, [](int x, int y) -> Pixel { return {y * 17 + x < 256 ? y * 17 + x : RGB(0, 255, 0), 255}; }),
                     2, true, Paeth, std::nullopt, std::vector<uint8_t>{0, 1, 0, 1, 0, 1}});
    // Only the bottom-right pixel is transparent; with more than 256 colours that is expressed by
    // an RGB key instead of a palette.
    cases.push_back({"257 colours, opaque and transparent: RGB with a key", MakeImage(17, 17, [](int x, int y) -> Pixel { return {(y * 17 + x) * 0x010203, (x == 16 && y == 16) ? 0 : 255}; }), 2, true, Paeth});
    // Random colours with random alpha leave only full RGBA, with no key.
    cases.push_back({"RGBA", MakeImage(20, 19, [&](int, int) -> Pixel { return {any(1 << 24), any(256)}; }), 6, false, Paeth});
    return cases;
}

// Every colour type the writer picks, with every filter mode, is what
// pngcheck accepts, what another decoder sees and what our readers read back.
TEST(PngWriter, RoundTripsAreExactForEveryColourTypeAndFilterMode)
{
    TempFolder dir;
    std::vector<std::string> files;
    std::vector<const c32bppDIB*> sources;
    const std::vector<WriterCase> cases = WriterCases();
    for (const WriterCase& c : cases)
        for (int mode = 0; mode <= 6; ++mode) {
            const std::vector<uint8_t> png = OwnPng(c.image, mode);
            EXPECT_EQ(ColourType(png), c.colourType) << c.what;
            EXPECT_EQ(HasChunk(png, "tRNS"), c.keyed) << c.what;
            // Row filters, PLTE and tRNS are fixed only for mode 0; other modes are checked
            // through the readers and peers.
            if (mode == 0) {
                EXPECT_EQ(RowFilters(png), std::vector<uint8_t>(static_cast<std::size_t>(c.image.Height()), c.defaultFilter)) << c.what;
                if (c.palette) {
                    EXPECT_EQ(ChunkData(png, "PLTE"), *c.palette) << c.what;
                }
                if (c.transparency) {
                    EXPECT_EQ(ChunkData(png, "tRNS"), *c.transparency) << c.what;
                }
            }
            // Files are numbered by index, so files[i], sources[i] and later peers[i] describe the
            // same encoding.
            files.push_back(dir.File("case" + std::to_string(files.size()) + ".png"));
            test::WriteBytes(files.back(), png);
            // Points into cases, which is not changed afterwards, so the pointers stay valid until
            // the peer comparison.
            sources.push_back(&c.image);
            for (const test::ReadingPath& path : test::AllReadingPaths) {
                c32bppDIB back(path.options);
                // ASSERT ends the whole test at the first unreadable encoding, skipping the peer
                // checks.
                ASSERT_TRUE(back.LoadPicture_Stream(png)) << c.what << " mode " << mode << " on the " << path.name;
                EXPECT_EQ(ImageDifference(back, c.image), "") << c.what << " mode " << mode << " on the " << path.name;
            }
        }
    // pngcheck and ImageMagick each run once over all files; ImageMagick's pixels go through
    // PixelDifference, which ignores colour where alpha is 0.
    EXPECT_TRUE(test::PngcheckAccepts(files));
    const std::vector<test::RgbaImage> peers = test::DecodeWithImageMagick(files, dir);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(test::PixelDifference(*sources[i], peers[i]), "") << files[i];
}

TEST(PngWriter, PaletteLayoutAndTheColourCountLimit)
{
    // Transparent entries come first and tRNS holds exactly those.
    const c32bppDIB mixed = MakeImage(4, 1, [](int x, int) -> Pixel { return {x * 0x111111, x == 0 ? 255 : x == 1 ? 0 : x == 2 ? 128 : 255}; });
    const std::vector<uint8_t> png = OwnPng(mixed);
    ASSERT_EQ(ColourType(png), 3);
    EXPECT_EQ(ChunkData(png, "tRNS").size(), 2u);
    EXPECT_EQ(ChunkData(png, "PLTE").size(), 4u * 3);
    // Without transparent entries the palette keeps the table's order
    // (ascending pixel values: blue, green, red); with them the opaque
    // entries follow in reverse.
    const c32bppDIB opaque = MakeImage(32, 32, [](int x, int y) -> Pixel {
        const int32_t colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
        return {colours[(x + y) % 3], 255};
    });
    const std::vector<uint8_t> opaquePng = OwnPng(opaque);
    ASSERT_EQ(ColourType(opaquePng), 3);
    EXPECT_FALSE(HasChunk(opaquePng, "tRNS"));
    EXPECT_EQ(ChunkData(opaquePng, "PLTE"), (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0}));
    const std::vector<uint8_t> mixedPalette = ChunkData(png, "PLTE");
    // Entries 2 and 3 of the mixed palette are its opaque colours in reverse: 0x333333 before
    // black.
    EXPECT_EQ(std::vector<uint8_t>(mixedPalette.begin() + 6, mixedPalette.end()),
              (std::vector<uint8_t>{0x33, 0x33, 0x33, 0, 0, 0}));
    // An opaque grey image names a free level as key: 0, else the first free
    // one below the number of levels, else none.
    const c32bppDIB spread = MakeImage(3, 1, [](int x, int) -> Pixel { return {x * 5 * 0x010101, 255}; });
    EXPECT_EQ(ChunkData(OwnPng(spread), "tRNS"), (std::vector<uint8_t>{0, 1}));
    // Levels 0, 1 and 2 leave nothing free below 3, so no key is written and the image stays grey.
    const c32bppDIB dense = MakeImage(3, 1, [](int x, int) -> Pixel { return {x * 0x010101, 255}; });
    EXPECT_FALSE(HasChunk(OwnPng(dense), "tRNS"));
    EXPECT_EQ(ColourType(OwnPng(dense)), 0);
}

// bKGD takes the form of the colour type: a grey level, an RGB triple, or
// a palette index, for which a missing colour is appended to a palette with
// room and left out (the save going on) when the palette is full.
TEST(PngWriter, BackgroundColourInEveryColourType)
{
    constexpr int32_t Background = 0x0A0B0C; // red 0x0C, green 0x0B, blue 0x0A
    struct Case {
        const char* what;
        c32bppDIB image;
        int colourType;
        std::vector<uint8_t> background; // empty: no bKGD
        // Expected PLTE entries; 0 where no PLTE is written.
        std::size_t paletteEntries = 0;
    };
    // A fixed seed keeps the RGBA case the same on every run.
    std::mt19937 random(16);
    // Grey takes the red byte as one 16-bit level; RGBA writes red, green, blue as 16-bit samples;
    // a palette with room gets the background appended at index 2; a full 256-entry palette gets
    // no bKGD.
    const Case cases[] = {
        {"grey", MakeImage(3, 1, [](int x, int) -> Pixel { return {x * 0x404040, 255}; }), 0, {0, 0x0C}},
        {"RGBA", MakeImage(16, 17, [&](int, int) -> Pixel { return {static_cast<int32_t>(random() % (1 << 24)), static_cast<int32_t>(random() % 256)}; }), 6, {0, 0x0C, 0, 0x0B, 0, 0x0A}},
        {"palette with room", MakeImage(2, 1, [](int x, int) -> Pixel { return {x == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255), 255}; }), 3, {2}, 3},
        {"full palette", MakeImage(16, 16, [](int x, int y) -> Pixel { return {y * 16 + x, 255}; }), 3, {}, 256},
    };
    for (const Case& c : cases) {
        c32bppDIB described = c.image;
        ASSERT_TRUE(described.PngPropertySet(cPNGWriter::BackgroundColor, int64_t{Background}));
        ASSERT_TRUE(described.PngPropertySet(cPNGWriter::FilterMode, int64_t{0}));
        std::vector<uint8_t> png;
        ASSERT_TRUE(described.SaveToStream_PNG(png)) << c.what;
        EXPECT_EQ(ColourType(png), c.colourType) << c.what;
        EXPECT_EQ(HasChunk(png, "bKGD"), !c.background.empty()) << c.what;
        EXPECT_EQ(ChunkData(png, "bKGD"), c.background) << c.what;
        EXPECT_EQ(ChunkData(png, "PLTE").size(), c.paletteEntries * 3) << c.what;
        if (c.colourType == 3 && !c.background.empty()) {
            const std::vector<uint8_t> palette = ChunkData(png, "PLTE");
            // An appended background entry is PLTE's last, stored red, green, blue.
            EXPECT_EQ(std::vector<uint8_t>(palette.end() - 3, palette.end()), (std::vector<uint8_t>{0x0C, 0x0B, 0x0A})) << c.what;
        }
        // Reading back shows the extra palette entry or bKGD changes no pixel.
        c32bppDIB back(test::OwnWithZlib.options);
        ASSERT_TRUE(back.LoadPicture_Stream(png)) << c.what;
        EXPECT_EQ(ImageDifference(back, c.image), "") << c.what;
    }
}

TEST(PngWriter, FilterModesOutsideTheRangeActAsTheDefault)
{
    constexpr int Side = 20;
    // Alpha 200 − x stays between 181 and 200, never 0 or 255, so the writer must choose RGBA.
    const c32bppDIB rgba = MakeImage(Side, Side, [](int x, int y) -> Pixel { return {x * 0x3050 + y * 0x700000, 200 - x}; });
    auto filters = [&](int mode) {
        const std::vector<uint8_t> png = OwnPng(rgba, mode);
        EXPECT_EQ(ColourType(png), 6);
        return RowFilters(png);
    };
    // Mode 0 puts Paeth (4) on every row of this RGBA image.
    EXPECT_EQ(filters(0), std::vector<uint8_t>(Side, 4));
    EXPECT_EQ(filters(7), filters(0));
    EXPECT_EQ(filters(-1), filters(0));
    // Mode 3 fixes filter type 2 (Up) on every row.
    EXPECT_EQ(filters(3), std::vector<uint8_t>(Side, 2));
    EXPECT_LE(filters(6)[0], 1) << "the top row scores only None and Sub";
}

TEST(PngWriter, TextDateAndBackgroundChunksInTheirPlaces)
{
    c32bppDIB image = MakeImage(2, 2, [](int x, int y) -> Pixel { return {x * 0x400000 + y * 0x40, 255}; });
    // The expected order below shows id 2 stored as Author and id 1 as Title.
    ASSERT_TRUE(image.PngPropertySet(2, std::string("An author")));
    // CR LF and a lone CR both become LF in the stored text.
    ASSERT_TRUE(image.PngPropertySet(1, std::string("Line one\r\nline two\rthree")));
    // This ends up as the Comment chunk with empty text, as checked below.
    ASSERT_TRUE(image.PngPropertySet(512, std::string("bell \a rings")));
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::DateTime, QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15))));
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::BackgroundColor, int64_t{0x0A0B0C}));
    // Text over 1024 characters goes into zTXt; the keyword loses its outer spaces and its inner
    // run shrinks to one, giving "Long text". The 1024-character text next stays tEXt.
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::string(1025, 'L'), "  Long   text "));
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::string(1024, 's'), "short"));
    // A custom keyword matching a standard one regardless of case is written under the standard
    // spelling, Description.
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::string("via keyword"), "dEsCrIpTiOn"));
    // A keyword holding byte 0x7F is refused, as is id 3 with text that is not an identifier.
    EXPECT_FALSE(image.PngPropertySet(cPNGWriter::CustomText, std::string("x"), "bad\x7f"));
    EXPECT_FALSE(image.PngPropertySet(3, std::string("not an identifier")));
    std::vector<uint8_t> png;
    ASSERT_TRUE(image.SaveToStream_PNG(png));

    // Text chunks are labelled by their keyword, the bytes before the first NUL, so the order
    // shows which text went where.
    std::vector<std::string> order;
    for (const PngChunk& c : ChunksOf(png))
        order.push_back(c.type == "tEXt" || c.type == "zTXt" ? c.type + ":" + std::string(c.data.begin(), std::find(c.data.begin(), c.data.end(), 0)) : c.type);
    // Title and Author precede PLTE, bKGD sits between PLTE and IDAT, and the time and remaining
    // texts follow IDAT; the order is the writer's, not that of the calls.
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "tEXt:Title", "tEXt:Author", "PLTE", "bKGD", "IDAT", "tIME", "tEXt:Description", "tEXt:Comment", "zTXt:Long text", "tEXt:short", "IEND"}));
    const auto text = [&](const std::string& keyword) {
        for (const PngChunk& c : ChunksOf(png))
            if (c.type == "tEXt" && std::string(c.data.begin(), c.data.end()).rfind(keyword + '\0', 0) == 0)
                return std::string(c.data.begin() + static_cast<long>(keyword.size()) + 1, c.data.end());
        return std::string("<none>");
    };
    EXPECT_EQ(text("Title"), "Line one\nline two\nthree");
    EXPECT_EQ(text("Comment"), "");
    EXPECT_EQ(text("Description"), "via keyword");
    // tIME holds the year as two big-endian bytes, then month, day, hour, minute and second, one
    // byte each.
    EXPECT_EQ(ChunkData(png, "tIME"), (std::vector<uint8_t>{0x07, 0xE8, 2, 29, 13, 14, 15}));
    const std::vector<uint8_t> palette = ChunkData(png, "PLTE");
    // Four colours make a palette, so bKGD is an index, and the entry it names must hold the
    // background.
    const uint8_t index = ChunkData(png, "bKGD").at(0);
    EXPECT_EQ(std::vector<uint8_t>(palette.begin() + index * 3, palette.begin() + index * 3 + 3), (std::vector<uint8_t>{0x0C, 0x0B, 0x0A}));
    TempFolder dir;
    test::WriteBytes(dir.File("text.png"), png);
    EXPECT_TRUE(test::PngcheckAccepts({dir.File("text.png")}));
}

TEST(PngWriter, CustomKeywordsAreMatchedAndRemoved)
{
    c32bppDIB image(test::OwnWithZlib.options);
    EXPECT_FALSE(image.PngPropertySet(cPNGWriter::CustomText)) << "no holder yet";
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::string("first"), "Place"));
    // Keywords match regardless of case, so this replaces the first text and the stored spelling
    // becomes PLACE.
    ASSERT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::string("second"), "PLACE"));
    EXPECT_EQ(std::get<std::string>(image.PngPropertyGet(cPNGWriter::CustomText, "place")), "second");
    // Removal, a null value, compares the keyword exactly, unlike setting and getting.
    EXPECT_FALSE(image.PngPropertySet(cPNGWriter::CustomText, std::nullopt, "Place")) << "removal needs the stored spelling";
    EXPECT_TRUE(image.PngPropertySet(cPNGWriter::CustomText, std::nullopt, "PLACE"));
    // After removal the lookup yields an empty string rather than failing.
    EXPECT_EQ(std::get<std::string>(image.PngPropertyGet(cPNGWriter::CustomText, "place")), "");
    // -1 reports that no background colour was set.
    EXPECT_EQ(std::get<int64_t>(image.PngPropertyGet(cPNGWriter::BackgroundColor)), -1);
    // Id -1 succeeds without a value, while FilterMode without a value is refused.
    EXPECT_TRUE(image.PngPropertySet(-1));
    EXPECT_FALSE(image.PngPropertySet(cPNGWriter::FilterMode));
}

TEST(ImageObjectSave, EncoderOrderAndTheBridgeFallback)
{
    // Column 0 transparent and the rest opaque grey: the own writer picks grey with a key (type
    // 0), the bridge RGBA (type 6), so the colour type shows which encoder ran.
    const auto pixels = [](int x, int) -> Pixel { return {x * 0x010101, x == 0 ? 0 : 255}; };
    std::vector<uint8_t> png;
    // No properties: the bridge first (it writes RGBA); with one: the own writer.
    ASSERT_TRUE(MakeImage(3, 3, pixels).SaveToStream_PNG(png));
    EXPECT_EQ(ColourType(png), 6);
    c32bppDIB own = MakeImage(3, 3, pixels);
    ASSERT_TRUE(own.PngPropertySet(cPNGWriter::FilterMode, int64_t{0}));
    ASSERT_TRUE(own.SaveToStream_PNG(png));
    EXPECT_EQ(ColourType(png), 0);
    // Without zlib the own writer cannot run; the bridge writes instead.
    own.SetOptions({false, true});
    ASSERT_TRUE(own.SaveToStream_PNG(png));
    EXPECT_EQ(ColourType(png), 6);
    // The built-in inflater reads the bridge's output back exactly.
    c32bppDIB back(test::OwnWithInflater.options);
    ASSERT_TRUE(back.LoadPicture_Stream(png));
    EXPECT_EQ(ImageDifference(back, own), "");
    // Neither: nothing is written and the array keeps its content.
    own.SetOptions({false, false});
    EXPECT_FALSE(own.SaveToStream_PNG(png));
    // Type 6, left from the bridge's earlier save, shows the failed save did not touch the array.
    EXPECT_EQ(ColourType(png), 6);
}

TEST(ImageObjectSave, FilesAreReplacedOnlyByACompleteWrite)
{
    TempFolder dir;
    const std::string target = dir.File("out.png");
    // Old content that each failing save must leave untouched.
    test::WriteBytes(target, {'o', 'l', 'd'});
    c32bppDIB image = MakeImage(2, 2, [](int x, int y) -> Pixel { return {x * 0x7F + y, 255}; });
    // With neither encoder the save fails and the file still holds "old".
    image.SetOptions({false, false});
    EXPECT_FALSE(image.SaveToFile_PNG(target));
    EXPECT_EQ(test::ReadBytes(target), (std::vector<uint8_t>{'o', 'l', 'd'}));
    image.SetOptions({true, true});
    // An empty path, a folder that does not exist and an image never initialized each fail.
    EXPECT_FALSE(image.SaveToFile_PNG(""));
    EXPECT_FALSE(image.SaveToFile_PNG(dir.File("missing/folder/out.png")));
    EXPECT_FALSE(c32bppDIB().SaveToFile_PNG(target));
    ASSERT_TRUE(image.SaveToFile_PNG(target));
    c32bppDIB back(test::OwnWithZlib.options);
    ASSERT_TRUE(back.LoadPicture_File(target));
    EXPECT_EQ(ImageDifference(back, image), "");
}

} // namespace
} // namespace glimworth
