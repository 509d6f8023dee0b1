// What Glimworth writes must open in other programs: icotool lists it,
// Pillow, ImageMagick and icotool's extraction read the expected pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "document/icon_fixtures.h"
#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/document/formats/ico_writer.h"
#include "support/peer_images.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct Size {
    int Width;
    int Height;
};
// Small and odd widths around byte and 32-pixel boundaries, the 256 size that the one-byte
// directory field stores as 0, and two non-square shapes with width and height swapped.
const std::vector<Size> Sizes{{1, 1},   {3, 3},     {5, 5},     {15, 15}, {31, 31}, {33, 33},
                              {130, 130}, {255, 255}, {256, 256}, {32, 16}, {16, 32}};
// 1, 4 and 8 are palette depths; the listing check expects palette sizes of 2, 16 and 256 for
// them.
const std::vector<int16_t> Depths{1, 4, 8, 24, 32};

// "--key=value" fields of one line of "icotool -l".
using Listing = std::vector<std::map<std::string, std::string>>;

// Runs icotool -l and turns each output line into one map, so entry i describes the image icotool
// numbers i+1; an empty output line would add an empty map.
Listing ListWithIcotool(const std::string& path)
{
    Listing listing;
    std::istringstream lines(RunPeer(IcoTool, {"-l", path}).Output);
    std::string line;
    while (std::getline(lines, line)) {
        std::map<std::string, std::string> fields;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            const auto equals = word.find('=');
            // Each word loses its first two characters. For "--width=32", equals is 7, so the key
            // is substr(2, 5) = "width" and the value is "32". A word with no '=', such as
            // "--icon", becomes a key with an empty value.
            fields[word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2)] =
                equals == std::string::npos ? "" : word.substr(equals + 1);
        }
        listing.push_back(fields);
    }
    return listing;
}

// Compares a peer's frames with the document's images: the same size, the
// same alpha everywhere and the same colour wherever a pixel shows.
// skip(i) names images the peer is known to misread.
template <typename Skip>
void ExpectPeerReads(const IconDocument& document, const std::vector<PeerFrame>& frames, const std::string& peer,
                     Skip skip)
{
    // A count mismatch ends this peer's check before frames are indexed by image number.
    ASSERT_EQ(static_cast<int>(frames.size()), document.ImageCount()) << peer;
    for (int i = 0; i < document.ImageCount(); ++i) {
        if (skip(i))
            continue;
        const IconImageInfo& info = document.Info(i);
        const PeerFrame& frame = frames[static_cast<std::size_t>(i)];
        const std::string what = peer + " image " + std::to_string(i) + " (" + std::to_string(info.Width()) + "x" +
                                 std::to_string(info.Height()) + "x" + std::to_string(info.BitDepth) + ")";
        ASSERT_EQ(frame.Width, info.Width()) << what;
        ASSERT_EQ(frame.Height, info.Height()) << what;
        // Frames hold 4 bytes per pixel in red, green, blue, alpha order, so the pixel indexing
        // below stays in range.
        ASSERT_EQ(frame.Rgba.size(), static_cast<std::size_t>(4 * frame.Width * frame.Height)) << what;
        for (int y = 0; y < frame.Height; ++y)
            for (int x = 0; x < frame.Width; ++x) {
                const Rgba expected = ExpectedPixel(document, i, x, y);
                const uint8_t* got = &frame.Rgba[static_cast<std::size_t>(4 * (y * frame.Width + x))];
                // Where the expected alpha is 0, only the peer's alpha is compared; its colour
                // bytes may be anything.
                const bool same = got[3] == expected.Alpha &&
                                  (expected.Alpha == 0 ||
                                   (got[0] == expected.Red && got[1] == expected.Green && got[2] == expected.Blue));
                // ASSERT returns from this function at the first wrong pixel, so later pixels and
                // images of this peer go unchecked.
                ASSERT_TRUE(same) << what << " pixel " << x << "," << y << ": got " << int(got[0]) << ","
                                  << int(got[1]) << "," << int(got[2]) << "," << int(got[3]) << " expected "
                                  << expected.Red << "," << expected.Green << "," << expected.Blue << ","
                                  << expected.Alpha;
            }
    }
}

// Skip predicate for peers expected to read every image.
const auto SkipNone = [](int) { return false; };

class IconWriterInterop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All three peers are checked here, so every test in this fixture needs all of them, even
        // the cursor test, which does not use Pillow.
        GLIMWORTH_REQUIRE_PEER(PeerInstalled(IcoTool), "icotool");
        GLIMWORTH_REQUIRE_PEER(PeerInstalled(ImageMagickConvert), "ImageMagick");
        GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
        // Each test starts from an empty document and adds its own images.
        state.Document.ClearImages();
    }
    // Writes the document as an icon file and checks that icotool lists
    // every image with its size.
    Listing WriteAndList(const std::string& path)
    {
        // EXPECT rather than ASSERT: a failed write still reaches the listing, whose count check
        // then reports it.
        EXPECT_TRUE(WriteICOFile(state, view, path).Ok());
        const Listing listing = ListWithIcotool(path);
        EXPECT_EQ(static_cast<int>(listing.size()), state.Document.ImageCount());
        for (std::size_t i = 0; i < listing.size(); ++i) {
            // A copy is needed because map::operator[] cannot be used on the const listing's maps.
            auto entry = listing[i];
            const IconImageInfo& info = state.Document.Info(static_cast<int>(i));
            EXPECT_TRUE(entry.count("icon")) << i;
            // icotool numbers images from 1.
            EXPECT_EQ(entry["index"], std::to_string(i + 1));
            EXPECT_EQ(entry["width"], std::to_string(info.Width())) << i;
            EXPECT_EQ(entry["height"], std::to_string(info.Height())) << i;
        }
        return listing;
    }
    // Makes a subfolder of the temporary folder for a peer to extract frames into.
    // create_directory leaves an existing folder as it is.
    std::string MakeDir(const std::string& name)
    {
        const std::string path = dir.File(name);
        std::filesystem::create_directory(path);
        return path;
    }

    TempFolder dir;
    EditorState state;
    DocumentView view;
};

} // namespace

TEST_F(IconWriterInterop, BitmapImagesOfEveryWidthAndDepth)
{
    // Five depths times eleven sizes give 55 bitmap images, seeds 1 to 55, all in one file.
    unsigned seed = 1;
    for (const int16_t depth : Depths)
        for (const Size size : Sizes)
            AddPatternImage(state.Document, size.Width, size.Height, depth, 0, seed++);
    const std::string path = dir.File("widths.ico");
    const Listing listing = WriteAndList(path);
    const IconDocument& document = state.Document;
    // Checked before indexing, since WriteAndList only EXPECTs the count.
    ASSERT_EQ(static_cast<int>(listing.size()), document.ImageCount());
    for (int i = 0; i < document.ImageCount(); ++i) {
        const IconImageInfo& info = document.Info(i);
        auto entry = listing[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry["bit-depth"], std::to_string(info.BitDepth)) << i;
        // Palette depths list 1 << depth entries (1-bit: 2, 4-bit: 16, 8-bit: 256); 24 and 32 bits
        // list 0.
        EXPECT_EQ(entry["palette-size"], std::to_string(info.BitDepth <= 8 ? 1 << info.BitDepth : 0)) << i;
    }

    std::string error;
    ExpectPeerReads(document, PillowFrames(path, error), "Pillow " + error, SkipNone);
    ExpectPeerReads(document, ImageMagickFrames(path, MakeDir("magick"), error), "ImageMagick " + error, SkipNone);
    // icotool 0.32.3 misreads 24-bit rows whose pixels do not fill a multiple
    // of four bytes (width 5: 15 bytes and one pad byte), while Pillow and
    // ImageMagick read them right; those images are left to the other peers.
    const auto icotoolMisreads = [&](int i) {
        // Width() * 3 % 4 groups as (Width() * 3) % 4. Width 5 gives 15 % 4 = 3, so it is skipped.
        // Width 130 gives 390 % 4 = 2, also skipped. Widths 16, 32 and 256 give 0 and are still
        // checked by icotool.
        return document.Info(i).BitDepth == 24 && document.Info(i).Width() * 3 % 4 != 0;
    };
    ExpectPeerReads(document, IcotoolFrames(path, MakeDir("icotool"), error), "icotool -x " + error, icotoolMisreads);
}

TEST_F(IconWriterInterop, PngStoredImagesOfEveryWidth)
{
    unsigned seed = 100;
    // The eleven 32-bit images are passed 1 in the fifth argument, as are a 4-bit and a 1-bit
    // image, so the PNG-stored file also covers low depths.
    for (const Size size : Sizes)
        AddPatternImage(state.Document, size.Width, size.Height, 32, 1, seed++);
    AddPatternImage(state.Document, 48, 48, 4, 1, seed++);
    AddPatternImage(state.Document, 24, 24, 1, 1, seed++);
    const std::string path = dir.File("png.ico");
    // Only the count, index and sizes from the listing are checked here; bit depth is not compared
    // for these images.
    WriteAndList(path);
    const IconDocument& document = state.Document;
    std::string error;
    ExpectPeerReads(document, PillowFrames(path, error), "Pillow " + error, SkipNone);
    ExpectPeerReads(document, ImageMagickFrames(path, MakeDir("magick"), error), "ImageMagick " + error, SkipNone);
    ExpectPeerReads(document, IcotoolFrames(path, MakeDir("icotool"), error), "icotool -x " + error, SkipNone);
}

TEST_F(IconWriterInterop, CursorsKeepTheirHotspotAtEveryDepth)
{
    unsigned seed = 200;
    // Each depth gets its own cursor file; clearing the document each pass leaves that file
    // holding one 32x16 image.
    for (const int16_t depth : Depths) {
        state.Document.ClearImages();
        AddPatternImage(state.Document, 32, 16, depth, 0, seed++);
        const std::string path = dir.File("cursor" + std::to_string(depth) + ".cur");
        // Image 0 with hotspot (31, 15), the last column and row of a 32x16 image.
        ASSERT_TRUE(WriteCURFile(state, view, path, 0, 31, 15).Ok());

        const Listing listing = ListWithIcotool(path);
        ASSERT_EQ(listing.size(), 1u) << depth;
        auto entry = listing[0];
        // icotool tags a cursor entry with "--cursor" where an icon entry gets "--icon".
        EXPECT_TRUE(entry.count("cursor")) << depth;
        EXPECT_EQ(entry["width"], "32");
        EXPECT_EQ(entry["height"], "16");
        EXPECT_EQ(entry["bit-depth"], std::to_string(depth));
        EXPECT_EQ(entry["hotspot-x"], "31");
        EXPECT_EQ(entry["hotspot-y"], "15");

        std::string error;
        // One work folder per depth serves both peers.
        const std::string work = MakeDir("work" + std::to_string(depth));
        ExpectPeerReads(state.Document, ImageMagickFrames(path, work, error), "ImageMagick " + error, SkipNone);
        ExpectPeerReads(state.Document, IcotoolFrames(path, work, error), "icotool -x " + error, SkipNone);
    }
}
