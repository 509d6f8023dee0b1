// Icons and cursors made by other programs open with exactly the pixels
// those programs (or an independent decoder) see in them.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/formats/colour_reduction.h"
#include "support/document_pixels.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

using Colour = std::array<uint8_t, 3>;
// How MakeSource picks alpha: always 255, 0 for about one pixel in four and 255 otherwise, or any
// byte value.
enum class Alpha { Opaque, OnOff, Variable };

// Seeded mt19937 draws give the same colours on every run, and each channel keeps the low byte of
// one draw.
std::vector<Colour> RandomColours(int count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<Colour> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back({static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())});
    return colours;
}

// The 16-colour palette without its zero entry, unpacked with red in the low byte of each value.
std::vector<Colour> StandardColoursButBlack()
{
    PaletteWork work;
    Set16ColorPalette(work);
    std::vector<Colour> colours;
    for (const int32_t c : work.Palette)
        if (c != 0)
            colours.push_back({static_cast<uint8_t>(c & 255), static_cast<uint8_t>(c >> 8 & 255), static_cast<uint8_t>(c >> 16)});
    return colours;
}

// Appends R, G, B, A for each of width * height pixels. The colour is drawn from colours by a
// random index and the alpha follows the Alpha mode, and the seed makes each source repeatable.
RgbaImage MakeSource(int width, int height, const std::vector<Colour>& colours, Alpha alpha, uint32_t seed)
{
    std::mt19937 random(seed);
    RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const Colour& c = colours[random() % colours.size()];
        uint8_t a = 255;
        if (alpha == Alpha::OnOff)
            a = random() % 4 == 0 ? 0 : 255;
        else if (alpha == Alpha::Variable)
            a = static_cast<uint8_t>(random());
        image.Pixels.insert(image.Pixels.end(), {c[0], c[1], c[2], a});
    }
    return image;
}

struct Size {
    int Width;
    int Height;
};
// 1 x 1; widths 5, 15 and 33, whose rows need padding at several depths; and oblong 32 x 16 and 16
// x 32 images.
const std::vector<Size> Sizes = {{1, 1}, {5, 5}, {15, 15}, {16, 16}, {33, 33}, {48, 48}, {32, 16}, {16, 32}};

class IconPeerReading : public ::testing::Test {
protected:
    // Every test needs icotool, ImageMagick's convert and Python with Pillow. A failed ASSERT here
    // stops the test before its body runs.
    void SetUp() override
    {
        for (const char* peer : {IcoTool, ImageMagickConvert, PythonWithPillow})
            ASSERT_TRUE(PeerInstalled(peer)) << peer << " is missing; scripts/setup.sh installs the peers";
    }

    // Writes each source as sourceN.png through Pillow and returns the paths in the same order, so
    // path i belongs to sources[i].
    std::vector<std::string> WriteSources(const std::vector<RgbaImage>& sources)
    {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            paths.push_back(dir.File("source" + std::to_string(i) + ".png"));
            EXPECT_TRUE(WritePNGWithPillow(sources[i], paths.back()));
        }
        return paths;
    }

    // ASSERT inside a void helper only returns from the helper, so callers wrap Run and Read in
    // ASSERT_NO_FATAL_FAILURE to stop the test itself.
    void Run(const std::string& program, std::vector<std::string> arguments)
    {
        const PeerResult result = RunPeer(program, arguments);
        ASSERT_TRUE(result.Succeeded()) << program << ": " << result.Errors;
    }

    void Read(const std::string& path)
    {
        const IconReadResult result = ReadIconFile(state, view, path);
        ASSERT_TRUE(result.Succeeded()) << path;
    }

    // What icotool extracts for entry `index` (0-based), decoded by Pillow.
    RgbaImage IcotoolExtract(const std::string& icon, int index)
    {
        const std::string png = dir.File("extract" + std::to_string(index) + ".png");
        // icotool counts entries from 1, hence index + 1.
        const PeerResult result = RunPeer(IcoTool, {"-x", "--index=" + std::to_string(index + 1), "-o", png, icon});
        EXPECT_TRUE(result.Succeeded()) << result.Errors;
        const std::vector<RgbaImage> images = DecodeWithPillow(png);
        // A failed extraction yields an empty image, so the comparison fails instead of indexing
        // past the end.
        return images.empty() ? RgbaImage{} : images[0];
    }

    // Every image equals what icotool extracts and what Pillow decodes.
    // icotool 0.32.3 itself misreads 24-bit rows that need padding (width 5,
    // 33, ...), so those images are checked against Pillow alone.
    void ExpectPeerPixels(const std::string& icon, bool askIcotool)
    {
        const std::vector<RgbaImage> pillow = DecodeWithPillow(icon);
        // The reader must keep as many images as Pillow decodes before they are compared one by
        // one.
        ASSERT_EQ(static_cast<int>(pillow.size()), state.Document.ImageCount());
        for (int i = 0; i < state.Document.ImageCount(); ++i) {
            const RgbaImage ours = DocumentImageAsRgba(state.Document, i);
            EXPECT_TRUE(SameVisiblePixels(ours, pillow[static_cast<std::size_t>(i)])) << "image " << i << " vs Pillow";
            const IconImageInfo& info = state.Document.Info(i);
            // A 24-bit row of 3 * width bytes needs padding unless that is a multiple of 4. Width
            // 5 gives 15 and width 33 gives 99, while 16 gives 48.
            const bool icotoolMisreads = info.BitDepth == 24 && info.Compressed == 0 && (3 * info.Width()) % 4 != 0;
            if (askIcotool && !icotoolMisreads) {
                EXPECT_TRUE(SameVisiblePixels(ours, IcotoolExtract(icon, i))) << "image " << i << " vs icotool";
            }
        }
    }

    TempFolder dir;
    EditorState state;
    DocumentView view;
};

struct DepthCase {
    int Depth;
    std::vector<Colour> Colours;
    Alpha Transparency;
};

// Keeps the test's name in CTest readable.
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.Depth << "-bit, " << c.Colours.size() << " colours"; }

class IcotoolDepths : public IconPeerReading, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(IcotoolDepths, OpenWithTheExtractedPixels)
{
    const DepthCase& c = GetParam();
    // Seeds mix depth and size so every image differs; 8 bits at 16 x 16 gives 8000 + 112 + 16 =
    // 8128.
    std::vector<RgbaImage> sources;
    for (const Size& size : Sizes)
        sources.push_back(MakeSource(size.Width, size.Height, c.Colours, c.Transparency,
                                     static_cast<uint32_t>(c.Depth * 1000 + size.Width * 7 + size.Height)));
    const std::string icon = dir.File("made.ico");
    // -c creates an icon, -b sets the depth of every bitmap entry, and the source paths follow the
    // output path.
    std::vector<std::string> arguments{"-c", "-b", std::to_string(c.Depth), "-o", icon};
    for (const std::string& path : WriteSources(sources))
        arguments.push_back(path);
    ASSERT_NO_FATAL_FAILURE(Run(IcoTool, arguments));
    ASSERT_NO_FATAL_FAILURE(Read(icon));

    // Each size becomes one bitmap-form image at the requested depth, showing the same visible
    // pixels as its source.
    ASSERT_EQ(state.Document.ImageCount(), static_cast<int>(Sizes.size()));
    for (int i = 0; i < state.Document.ImageCount(); ++i) {
        const IconImageInfo& info = state.Document.Info(i);
        EXPECT_EQ(info.BitDepth, c.Depth) << "image " << i;
        EXPECT_EQ(info.Compressed, 0);
        EXPECT_TRUE(SameVisiblePixels(DocumentImageAsRgba(state.Document, i), sources[static_cast<std::size_t>(i)]))
            << "image " << i << " vs its source";
    }
    ExpectPeerPixels(icon, true);
    // A file read as an icon opens in neither cursor nor animated mode.
    EXPECT_FALSE(state.Document.CURMode || state.Document.ANIMode);
}

// Two 1-bit cases come first: opaque black and white, and one colour with on-off alpha. Then 4
// bits in the standard colours, 8 bits with 200 random colours, and 24 and 32 bits with 5000.
// Names join depth and index, such as 1Bit0 and 1Bit1.
INSTANTIATE_TEST_SUITE_P(EveryDepth, IcotoolDepths,
                         ::testing::Values(DepthCase{1, {{0, 0, 0}, {255, 255, 255}}, Alpha::Opaque},
                                           DepthCase{1, {{10, 200, 30}}, Alpha::OnOff},
                                           DepthCase{4, StandardColoursButBlack(), Alpha::OnOff},
                                           DepthCase{8, RandomColours(200, 8), Alpha::OnOff},
                                           DepthCase{24, RandomColours(5000, 24), Alpha::OnOff},
                                           DepthCase{32, RandomColours(5000, 32), Alpha::Variable}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) {
                             return std::to_string(info.param.Depth) + "Bit" + std::to_string(info.index);
                         });

// The first image's 15 colours are random, while the second's come from the standard palette. The
// reader turns only the first into an 8-bit image and reports the conversion.
TEST_F(IconPeerReading, SixteenColourImagesOutsideTheStandardPaletteBecome8Bit)
{
    const std::vector<RgbaImage> sources = {MakeSource(16, 16, RandomColours(15, 4), Alpha::OnOff, 1),
                                            MakeSource(16, 16, StandardColoursButBlack(), Alpha::OnOff, 2)};
    const std::string icon = dir.File("made.ico");
    const std::vector<std::string> paths = WriteSources(sources);
    ASSERT_NO_FATAL_FAILURE(Run(IcoTool, {"-c", "-b", "4", "-o", icon, paths[0], paths[1]}));
    const IconReadResult result = ReadIconFile(state, view, icon);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_TRUE(result.ConvertedNonStandard16ColorImages);
    EXPECT_EQ(state.Document.Info(0).BitDepth, 8);
    EXPECT_EQ(state.Document.Info(1).BitDepth, 4);
    ExpectPeerPixels(icon, true);
}

// The 48 x 48 source becomes a 32-bit bitmap entry, and the 256 x 256 one, after -r, a raw PNG
// entry. The reader marks that entry compressed and keeps its pixels.
TEST_F(IconPeerReading, IcotoolRawPNGEntries)
{
    const std::vector<RgbaImage> sources = {MakeSource(48, 48, RandomColours(5000, 6), Alpha::Variable, 4),
                                            MakeSource(256, 256, RandomColours(5000, 5), Alpha::Variable, 3)};
    const std::vector<std::string> paths = WriteSources(sources);
    const std::string icon = dir.File("made.ico");
    // The raw entry goes last: icotool 0.32.3 cannot extract from its own
    // files when a raw PNG entry comes first.
    ASSERT_NO_FATAL_FAILURE(Run(IcoTool, {"-c", "-o", icon, "-b", "32", paths[0], "-r", paths[1]}));
    ASSERT_NO_FATAL_FAILURE(Read(icon));
    ASSERT_EQ(state.Document.ImageCount(), 2);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{47, 47, 32, 0, 0}));
    EXPECT_EQ(state.Document.Info(1), (IconImageInfo{255, 255, 32, 0, 1}));
    EXPECT_TRUE(SameVisiblePixels(DocumentImageAsRgba(state.Document, 1), sources[1]));
    ExpectPeerPixels(icon, true);
}

// convert takes the source paths and then the output path last; three sources become three images.
TEST_F(IconPeerReading, ImageMagickIcons)
{
    const std::vector<RgbaImage> sources = {MakeSource(16, 16, RandomColours(100, 7), Alpha::OnOff, 5),
                                            MakeSource(48, 48, RandomColours(5000, 8), Alpha::Variable, 6),
                                            MakeSource(256, 256, RandomColours(5000, 9), Alpha::Variable, 7)};
    std::vector<std::string> arguments = WriteSources(sources);
    const std::string icon = dir.File("made.ico");
    arguments.push_back(icon);
    ASSERT_NO_FATAL_FAILURE(Run(ImageMagickConvert, arguments));
    ASSERT_NO_FATAL_FAILURE(Read(icon));
    ASSERT_EQ(state.Document.ImageCount(), 3);
    EXPECT_EQ(state.Document.Info(2).Compressed, 1) << "ImageMagick stores 256 x 256 as PNG";
    ExpectPeerPixels(icon, true);
}

TEST_F(IconPeerReading, PillowIconsInPNGAndBitmapForm)
{
    const RgbaImage source = MakeSource(256, 256, RandomColours(5000, 10), Alpha::Variable, 8);
    const std::string sourcePath = WriteSources({source})[0];
    // Pillow 9.4 writes AND rows without their padding, so its bitmap-form
    // icons are made 32 pixels wide, where the padding is nil.
    const std::string script = R"(
import sys
from PIL import Image
source = Image.open(sys.argv[1])
out = sys.argv[2]
source.save(out + "/png.ico", sizes=[(16, 16), (48, 48), (256, 256)])
small = source.resize((32, 20))
small.save(out + "/rgba.ico", sizes=[(32, 20)], bitmap_format="bmp")
small.convert("RGB").save(out + "/rgb.ico", sizes=[(32, 20)], bitmap_format="bmp")
small.convert("RGB").quantize(200).save(out + "/p.ico", sizes=[(32, 20)], bitmap_format="bmp")
small.convert("1").save(out + "/mono.ico", sizes=[(32, 20)], bitmap_format="bmp")
)";
    const PeerResult made = RunPython(script, {sourcePath, dir.Path().string()});
    ASSERT_TRUE(made.Succeeded()) << made.Errors;

    // Each file paired with the depth its images must load at; only Pillow's pixels serve as
    // reference, since askIcotool is false.
    const std::vector<std::pair<std::string, int>> files = {{"png.ico", 32}, {"rgba.ico", 32}, {"rgb.ico", 24},
                                                            {"p.ico", 8},     {"mono.ico", 1}};
    for (const auto& [name, depth] : files) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Read(dir.File(name)));
        for (int i = 0; i < state.Document.ImageCount(); ++i)
            EXPECT_EQ(state.Document.Info(i).BitDepth, depth);
        ExpectPeerPixels(dir.File(name), false);
    }
    // png.ico is read again so its image count and the PNG form of its 256 x 256 entry can be
    // checked.
    ASSERT_NO_FATAL_FAILURE(Read(dir.File("png.ico")));
    EXPECT_EQ(state.Document.ImageCount(), 3);
    EXPECT_EQ(state.Document.Info(2).Compressed, 1);
}

// A two-image cursor made with hotspot 3, 7. The reader keeps only the first, 32-bit image,
// switches to cursor mode and takes the hotspot from the file.
TEST_F(IconPeerReading, IcotoolCursorKeepsFirstImageAndHotspot)
{
    const std::vector<RgbaImage> sources = {MakeSource(32, 32, RandomColours(5000, 11), Alpha::Variable, 9),
                                            MakeSource(16, 16, RandomColours(10, 12), Alpha::OnOff, 10)};
    const std::vector<std::string> paths = WriteSources(sources);
    const std::string cursor = dir.File("made.cur");
    ASSERT_NO_FATAL_FAILURE(Run(IcoTool, {"-c", "--cursor", "--hotspot-x=3", "--hotspot-y=7", "-o", cursor, paths[0],
                                          paths[1]}));
    ASSERT_NO_FATAL_FAILURE(Read(cursor));
    const IconDocument& document = state.Document;
    EXPECT_TRUE(document.CURMode);
    EXPECT_FALSE(document.ANIMode);
    ASSERT_EQ(document.ImageCount(), 1);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_EQ(document.DocProps.HotspotX, 3);
    EXPECT_EQ(document.DocProps.HotspotY, 7);
    EXPECT_EQ(document.Info(0).BitDepth, 32);
    EXPECT_TRUE(SameVisiblePixels(DocumentImageAsRgba(document, 0), IcotoolExtract(cursor, 0)));
}

} // namespace
