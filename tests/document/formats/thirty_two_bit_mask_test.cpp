// 32-bit icons and cursors are drawn by their alpha: the AND mask speaks only
// for pixels whose alpha is 0, or for every pixel of an image whose alpha
// bytes are all 0. Other programs' readings are the reference.
#include <gtest/gtest.h>

#include <random>

#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/services/special_colors.h"
#include "document/file_bytes.h"
#include "document/hand_built_icons.h"
#include "support/document_pixels.h"
#include "support/peer_images.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr uint32_t Black = 0;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Teal = static_cast<uint32_t>(RGB(10, 120, 130));

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) { return alpha << 24 | colour; }

// One pixel of a fixture and what the document must hold for it.
struct MaskCase {
    const char* Name;
    uint32_t Stored; // alpha << 24 | RGB
    bool Masked;
    int32_t Colour;
    int32_t Transparency;
    bool AsPeers = true; // false: the peers have no reading of it (see XrgbCases)
};

// An image with alpha: the mask decides only where alpha is 0.
const std::vector<MaskCase> AlphaCases = {
    {"masked black, alpha 0", WithAlpha(Black, 0), true, TransparentColor, 255},
    {"masked black, alpha 1", WithAlpha(Black, 1), true, 0, 254},
    {"masked black, alpha 128", WithAlpha(Black, 128), true, 0, 127},
    {"masked black, alpha 255", WithAlpha(Black, 255), true, 0, 0},
    {"masked white, alpha 0", WithAlpha(White, 0), true, TransparentColor, 255},
    {"masked white, alpha 1", WithAlpha(White, 1), true, White, 254},
    {"masked white, alpha 128", WithAlpha(White, 128), true, White, 127},
    {"masked white, alpha 255", WithAlpha(White, 255), true, White, 0},
    {"masked colour, alpha 0", WithAlpha(Teal, 0), true, Teal, 255},
    {"unmasked colour, alpha 0", WithAlpha(Teal, 0), false, Teal, 255},
    {"unmasked black, alpha 0", WithAlpha(Black, 0), false, 0, 255},
};

// An image whose alpha bytes are all 0 has no alpha: it is opaque and the mask
// decides, as in a 24-bit image, except that masked white has no inverse. Pillow
// and ImageMagick show such an image wholly transparent, so they are asked
// about its 24-bit twin instead. A masked colour other than black and white
// (drawn inverted over the screen by Windows) stays as the colour, as it does
// in 24-bit images; the peers make it transparent.
const std::vector<MaskCase> XrgbCases = {
    {"masked black", Black, true, TransparentColor, 0},
    {"masked white", White, true, TransparentColor, 0},
    {"masked colour", Teal, true, Teal, 0, false},
    {"unmasked black", Black, false, 0, 0},
    {"unmasked white", White, false, White, 0},
    {"unmasked colour", Teal, false, Teal, 0},
};

// The cases side by side in one row.
std::vector<uint8_t> CaseImage(const std::vector<MaskCase>& cases, int bitCount)
{
    const auto at = [&](int x) -> const MaskCase& { return cases[static_cast<std::size_t>(x)]; };
    return BitmapImage(static_cast<int>(cases.size()), 1, bitCount, {}, [&](int x, int) { return at(x).Stored; },
                       [&](int x, int) { return at(x).Masked; });
}

// A one-row image's directory entry; in a cursor the last field is the hotspot's y.
DirectoryEntry Entry(const std::vector<uint8_t>& image, std::size_t width, uint16_t bitCount)
{
    return DirectoryEntry{image, static_cast<uint8_t>(width), 1, 1, bitCount};
}

RgbaImage AsRgba(const PeerFrame& frame) { return RgbaImage{frame.Width, frame.Height, frame.Rgba}; }

class ThirtyTwoBitMask : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* peer : {ImageMagickConvert, PythonWithPillow})
            ASSERT_TRUE(PeerInstalled(peer)) << peer << " is missing; scripts/setup.sh installs the peers";
    }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    void Read(const std::string& path)
    {
        ASSERT_TRUE(ReadIconFile(state, view, path).Succeeded()) << path;
        ASSERT_EQ(state.Document.ImageCount(), 1) << path;
    }

    // What Pillow and ImageMagick decode from a one-image file.
    std::vector<std::pair<std::string, RgbaImage>> PeerReadings(const std::string& path)
    {
        std::vector<std::pair<std::string, RgbaImage>> readings;
        const std::vector<RgbaImage> pillow = DecodeWithPillow(path);
        EXPECT_EQ(pillow.size(), 1u) << "Pillow " << path;
        if (!pillow.empty())
            readings.emplace_back("Pillow", pillow[0]);
        std::string error;
        const std::filesystem::path work = dir.Path() / ("magick-" + std::to_string(++workDirs));
        std::filesystem::create_directory(work);
        const std::vector<PeerFrame> magick = ImageMagickFrames(path, work.string(), error);
        EXPECT_EQ(magick.size(), 1u) << "ImageMagick " << path << ": " << error;
        if (!magick.empty())
            readings.emplace_back("ImageMagick", AsRgba(magick[0]));
        return readings;
    }

    TempFolder dir;
    EditorState state;
    DocumentView view;
    int workDirs = 0;
};

TEST_F(ThirtyTwoBitMask, IconCursorAndAnimatedCursorReadersAgreeWithPeers)
{
    struct Group {
        const char* Name;
        const std::vector<MaskCase>& Cases;
        int PeerBitCount; // the depth of the twin the peers read
    };
    for (const Group& group : {Group{"alpha", AlphaCases, 32}, Group{"no alpha", XrgbCases, 24}}) {
        SCOPED_TRACE(group.Name);
        const std::size_t width = group.Cases.size();
        const std::vector<uint8_t> image = CaseImage(group.Cases, 32);
        const std::vector<uint8_t> cursor = IconFile({Entry(image, width, 0)}, 2);
        AniParts animation;
        animation.Frames = animation.Steps = 1;
        animation.Cursors = {cursor};
        const std::vector<std::string> files = {Write("case.ico", IconFile({Entry(image, width, 32)})),
                                                Write("case.cur", cursor), Write("case.ani", AniFile(animation))};

        // Asked as an icon: Pillow's cursor reader ignores the mask of a 24-bit twin.
        const std::vector<uint8_t> twin = CaseImage(group.Cases, group.PeerBitCount);
        const auto peers =
            PeerReadings(Write("twin.ico", IconFile({Entry(twin, width, static_cast<uint16_t>(group.PeerBitCount))})));
        ASSERT_EQ(peers.size(), 2u);

        for (const std::string& file : files) {
            ASSERT_NO_FATAL_FAILURE(Read(file));
            const RgbaImage ours = DocumentImageAsRgba(state.Document, 0);
            for (std::size_t x = 0; x < width; ++x) {
                const MaskCase& c = group.Cases[x];
                SCOPED_TRACE(file + ": " + c.Name);
                const int column = static_cast<int>(x);
                EXPECT_EQ(state.Document.Pixel(0, column, 0, 0), c.Colour);
                EXPECT_EQ(state.Document.Pixel(0, column, 0, 1), c.Transparency);
                for (const auto& [peer, reading] : peers)
                    EXPECT_TRUE(!c.AsPeers || SameVisiblePixel(ours.at(column, 0), reading.at(column, 0))) << peer;
            }
        }
    }
}

// A cursor drawn by alpha in black, white and a colour, some of it half
// transparent, as a desktop theme's cursors are.
RgbaImage ThemeCursor(int size)
{
    std::mt19937 random(18);
    const uint8_t colours[3][3] = {{0, 0, 0}, {255, 255, 255}, {200, 40, 90}};
    const uint8_t alphas[] = {0, 1, 100, 128, 255, 255};
    RgbaImage image{size, size, {}};
    for (int i = 0; i < size * size; ++i) {
        const uint8_t* c = colours[random() % 3];
        image.Pixels.insert(image.Pixels.end(), {c[0], c[1], c[2], alphas[random() % 6]});
    }
    return image;
}

TEST_F(ThirtyTwoBitMask, CursorMaskedOverItsVisiblePixelsSavesWithoutLoss)
{
    constexpr int Size = 32;
    const RgbaImage source = ThemeCursor(Size);
    const std::string png = dir.File("source.png");
    ASSERT_TRUE(WritePNGWithPillow(source, png));
    const std::string made = dir.File("made.cur");
    const PeerResult run = RunPeer(IcoTool, {"-c", "--cursor", "--hotspot-x=4", "--hotspot-y=5", "-b", "32", "-o", made, png});
    ASSERT_TRUE(run.Succeeded()) << run.Errors;

    // Set every AND bit, as producers do that mask the whole shape.
    std::vector<uint8_t> bytes = ReadBytes(made);
    const std::size_t image = U32At(bytes, 18);
    ASSERT_EQ(U16At(bytes, image + 14), 32u);
    const std::size_t mask = image + 40 + 4 * Size * Size;
    ASSERT_EQ(bytes.size(), mask + Size / 8 * Size);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(mask), bytes.end(), 0xFF);
    const std::string masked = Write("masked.cur", bytes);

    ASSERT_NO_FATAL_FAILURE(Read(masked));
    EXPECT_TRUE(SameVisiblePixels(DocumentImageAsRgba(state.Document, 0), source));
    const std::string saved = dir.File("saved.cur");
    ASSERT_TRUE(WriteCURFile(state, view, saved, 0, 4, 5).Ok());
    for (const auto& [peer, reading] : PeerReadings(saved))
        EXPECT_TRUE(SameVisiblePixels(reading, source)) << peer;
}

} // namespace
