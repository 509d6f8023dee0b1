/*
 * Tests reading Photoshop files into a Selection: colour modes, raw and PackBits channels, layers
 * with offsets, opacity and hidden flags, files with only the flattened image, and damaged or cut
 * files. Files come from ImageMagick, from BuildPsd with hand-made layers, or from byte edits of
 * either. LongAt, LayerSectionAt and LayerFlagsAt help with those edits by walking the PSD layout.
 * The PhotoshopImport fixture runs ReadPSDFile with scripted answers and keeps the boxes shown.
 * ExpectComposed rebuilds the expected buffer by stacking decoded layers, and ExpectRefused checks
 * that a failure ends with one OK box naming the file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "glimworth/document/imports/photoshop_import.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/colour_procedures.h"
#include "document/file_bytes.h"
#include "document/imports/photoshop_test_files.h"
#include "support/layered_pictures.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Text after the path for damaged data and for a declined colour mode.
const std::string CorruptFile =
    "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.";
// Text after the path for files that are not PSD or use an unsupported depth.
const std::string UnableOpenPSD = "Glimworth cannot read this file.  This is not a valid Adobe Photoshop file, or "
                                  "it's format is currently not supported.";

class PhotoshopImport : public ::testing::Test {
protected:
    std::string Make(const std::string& name, const std::string& convertArguments)
    {
        // The path is appended last, as convert's output file.
        const std::string path = folder.File(name);
        EXPECT_TRUE(MakeWithImageMagick(convertArguments + " " + ShellQuote(path)));
        return path;
    }

    // Writes the bytes as given, so damaged or edited files can be imported.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = folder.File(name);
        WriteBytes(path, bytes);
        return path;
    }

    // Imports with these answers to the questions it asks (each must be asked),
    // and keeps the message boxes shown.
    bool Import(const std::string& path, std::vector<int16_t> answers = {})
    {
        ScriptedQuestions questions;
        for (int16_t answer : answers)
            questions.AnswerMessageBox(answer);
        // A fresh view for each import.
        DocumentView view;
        const bool imported = ReadPSDFile(selection, questions, view, path);
        shown = questions.AskedOf<MessageBoxRequest>();
        return imported;
    }

    // One failure message naming the file, after the questions answered Yes.
    void ExpectRefused(const std::string& path, const std::string& text, int questionsFirst = 0)
    {
        // Yes answers each earlier question, such as the colour-mode one, and OK closes the
        // failure box. shown must then hold exactly one box per answer.
        std::vector<int16_t> answers;
        for (int i = 0; i < questionsFirst; ++i)
            answers.push_back(AnswerYes);
        answers.push_back(AnswerOK);
        EXPECT_FALSE(Import(path, answers));
        ASSERT_EQ(shown.size(), answers.size());
        EXPECT_EQ(shown.back().Text, path + "\r\n" + text);
        EXPECT_EQ(shown.back().Icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.back().Buttons, MessageButtons::OK);
    }

    // The colour and transparency planes of one selection pixel.
    int32_t Colour(int x, int y) const { return selection.SelPixels.at(x, y, PixelSlab::ColourPlane); }
    int32_t Transparency(int x, int y) const { return selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane); }

    TempFolder folder;
    Selection selection;
    std::vector<MessageBoxRequest> shown;
};

// What the buffer must hold after layers decoded by another tool are put one
// over another, bottom first: a pixel with alpha 0 changes nothing, over an
// empty cell a pixel keeps its alpha, over a filled cell it is blended in
// and the cell becomes opaque. Blends may differ by one in a channel.
void ExpectComposed(const Selection& selection, const std::vector<PlacedImage>& layers, int width, int height)
{
    ASSERT_EQ(selection.SelMaxX, width - 1);
    ASSERT_EQ(selection.SelMaxY, height - 1);
    // State of one canvas cell while stacking: whether any pixel has landed, the blended channels
    // kept as doubles, the expected transparency, and whether the last pixel was a partial blend.
    struct Cell {
        bool Filled = false;
        double Channel[3] = {0, 0, 0};
        int Transparency = 0;
        bool Blended = false;
    };
    std::vector<Cell> cells(static_cast<std::size_t>(width) * height);
    for (const PlacedImage& layer : layers) {
        for (int row = 0; row < layer.Image.Height; ++row) {
            for (int column = 0; column < layer.Image.Width; ++column) {
                const uint8_t* pixel = layer.Image.at(column, row);
                const int x = layer.Left + column, y = layer.Top + row, alpha = pixel[3];
                // Pixels left of or above the origin fall outside the canvas and are dropped, as
                // are pixels with alpha 0.
                if (x < 0 || y < 0 || alpha == 0)
                    continue;
                Cell& cell = cells[static_cast<std::size_t>(y) * width + x];
                for (int c = 0; c < 3; ++c)
                    cell.Channel[c] = cell.Filled ? cell.Channel[c] + (pixel[c] - cell.Channel[c]) * alpha / 255.0 : pixel[c];
                // Only a partial blend over a filled cell earns the tolerance of one. A copy or a
                // full cover must be exact.
                cell.Blended = cell.Filled && alpha < 255;
                // Over a filled cell the result is opaque. Otherwise the transparency is 255 minus
                // alpha, so alpha 128 gives 127.
                cell.Transparency = cell.Filled ? 0 : 255 - alpha;
                cell.Filled = true;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell& cell = cells[static_cast<std::size_t>(y) * width + x];
            const int32_t actual = selection.SelPixels.at(x, y, PixelSlab::ColourPlane);
            SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
            // A cell that no layer reached stays TransparentColor with transparency 0.
            if (!cell.Filled) {
                EXPECT_EQ(actual, TransparentColor);
                EXPECT_EQ(selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane), 0);
                continue;
            }
            // A filled cell must hold a non-negative colour value before its channels are split.
            ASSERT_GE(actual, 0);
            const int channels[3] = {GetRed(actual), GetGreen(actual), GetBlue(actual)};
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::fabs(channels[c] - cell.Channel[c]), cell.Blended ? 1.0 : 0.0);
            EXPECT_EQ(selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane), cell.Transparency);
        }
    }
}

// The layers of a file as ImageMagick reads them (its first frame is the
// flattened image).
std::vector<PlacedImage> PeerLayers(const std::string& path)
{
    std::vector<PlacedImage> frames = ImageMagickLayers(path);
    // The first frame is the flattened composite, not a layer. Dropping it leaves only the layers.
    frames.erase(frames.begin());
    return frames;
}

struct ModeCase {
    const char* Name;
    const char* Picture;
    bool AsksFirst; // colour modes other than RGB are imported only after a question
};

// One 7 x 5 picture per mode, each later made both raw and RLE.
const ModeCase ModeCases[] = {
    {"rgb", "-seed 4 -size 7x5 plasma:fractal", false},
    {"rgba", "-seed 5 -size 7x5 plasma:fractal -alpha set -channel A -fx 'i/w' +channel", false},
    {"grey", "-size 7x5 gradient:black-white -colorspace gray", true},
    {"indexed", "-seed 6 -size 7x5 plasma:fractal -colors 5 -type palette", true},
};

TEST_F(PhotoshopImport, EachColourModeRawAndRunLengthMatchesPillow)
{
    for (const ModeCase& mode : ModeCases) {
        for (const char* compression : {"None", "RLE"}) {
            SCOPED_TRACE(std::string(mode.Name) + " " + compression);
            const std::string path = Make(std::string(mode.Name) + compression + ".psd",
                                          std::string(mode.Picture) + " -depth 8 -compress " + compression);
            ASSERT_TRUE(Import(path, mode.AsksFirst ? std::vector<int16_t>{AnswerYes} : std::vector<int16_t>{}));
            // The expected picture is layer 1 as Pillow decodes it, placed at the origin.
            ExpectComposed(selection, {PlacedImage{0, 0, PhotoshopLayerWithPillow(path, 1)}}, 7, 5);
        }
    }
}

TEST_F(PhotoshopImport, CmykChannelsStandForRedGreenAndBlue)
{
    const std::string path = Make("cmyk.psd", "-seed 7 -size 6x4 plasma:fractal -colorspace cmyk -depth 8 -compress RLE");
    ASSERT_TRUE(Import(path, {AnswerYes}));
    // Frame 1, read in CMYK, holds the inks of the single layer.
    const RgbaImage inks = ImageMagickLayers(path, "cmyk").at(1).Image;
    ASSERT_EQ(selection.SelMaxX, 5);
    ASSERT_EQ(selection.SelMaxY, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) // stored channels are 255 - ink
            EXPECT_EQ(Colour(x, y), RGB(255 - inks.at(x, y)[0], 255 - inks.at(x, y)[1], 255 - inks.at(x, y)[2]));
}

TEST_F(PhotoshopImport, LayersWithOffsetsAreComposedBottomFirst)
{
    // A background, an opaque layer inside it, a sparse layer above the top
    // edge that widens the picture, a half-transparent layer left of the
    // origin, and transparent white that must not punch a hole.
    const std::string layers =
        "-seed 8 -size 9x7 plasma:fractal \\( -size 9x7 plasma:fractal -repage +0+0 \\) "
        "\\( -size 3x2 xc:red -repage +2+1 \\) "
        "\\( -size 4x3 xc:none -fill lime -draw 'point 0,0' -draw 'point 3,2' -draw 'point 1,1' -repage +7-1 \\) "
        "\\( -size 3x3 xc:'rgba(0,0,255,0.5)' -repage -2+4 \\) "
        "\\( -size 2x2 xc:'rgba(255,255,255,0)' -repage +1+1 \\) -depth 8";
    for (const char* compression : {"None", "RLE"}) {
        SCOPED_TRACE(compression);
        const std::string path = Make(std::string("layers") + compression + ".psd", layers + " -compress " + compression);
        ASSERT_TRUE(Import(path));
        // The canvas is 11 wide because the lime layer starts at x 7 and is 4 wide. Parts above
        // row 0 or left of column 0 are cut off, so the height stays 7.
        ExpectComposed(selection, PeerLayers(path), 11, 7);
    }
}

std::size_t LongAt(const std::vector<uint8_t>& bytes, std::size_t at)
{
    // Reads a big-endian 32-bit value, the way PSD stores its lengths.
    return std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 | std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Where the length of the layer and mask section stands.
std::size_t LayerSectionAt(const std::vector<uint8_t>& bytes)
{
    // The PSD file header takes 26 bytes, and each of the next two sections begins with its own
    // 4-byte length.
    std::size_t at = 26;
    at += 4 + LongAt(bytes, at); // colour mode data
    at += 4 + LongAt(bytes, at); // image resources
    return at;
}

// The file without its layer section, so that only the flattened image is left.
std::vector<uint8_t> WithoutLayerSection(std::vector<uint8_t> bytes)
{
    const std::size_t at = LayerSectionAt(bytes);
    // The contents are erased before the length is zeroed, because LongAt reads the length from
    // those same bytes.
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + LongAt(bytes, at)));
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 4, 0);
    return bytes;
}

// Where the flags byte of each layer record stands, bottom layer first.
std::vector<std::size_t> LayerFlagsAt(const std::vector<uint8_t>& bytes)
{
    const std::size_t section = LayerSectionAt(bytes);
    // The layer count is a 16-bit value after the section length and the layer info length.
    const std::size_t count = std::size_t{bytes[section + 8]} << 8 | bytes[section + 9];
    std::vector<std::size_t> flags;
    std::size_t record = section + 10;
    for (std::size_t layer = 0; layer < count; ++layer) {
        // Each record begins with four 32-bit edges, with the channel count at offset 16. Each
        // channel entry is 2 bytes of id and 4 bytes of length.
        const std::size_t channels = std::size_t{bytes[record + 16]} << 8 | bytes[record + 17];
        const std::size_t blend = record + 18 + 6 * channels; // blend signature and key, opacity, clipping
        flags.push_back(blend + 10);
        // The extra data length at blend + 12 follows the flags and a filler byte, and the next
        // record starts after that data.
        record = blend + 16 + LongAt(bytes, blend + 12);
    }
    return flags;
}

TEST_F(PhotoshopImport, HiddenLayersAreLeftOutAndTheLayersAfterThemStillRead)
{
    const std::string path = Make("shown.psd", "-seed 10 -size 6x5 plasma:fractal "
                                               "\\( -size 6x5 plasma:fractal -repage +0+0 \\) "
                                               "\\( -size 3x2 xc:'rgba(255,0,0,0.5)' -repage +1+1 \\) "
                                               "\\( -size 2x4 xc:lime -repage +3+0 \\) -depth 8 -compress RLE");
    const std::vector<uint8_t> shown = ReadBytes(path);
    const std::vector<PlacedImage> layers = PeerLayers(path);
    const std::vector<std::size_t> flags = LayerFlagsAt(shown);
    ASSERT_EQ(flags.size(), layers.size());
    for (std::size_t hidden = 0; hidden < flags.size(); ++hidden) {
        SCOPED_TRACE("layer " + std::to_string(hidden) + " hidden");
        std::vector<uint8_t> bytes = shown;
        // Setting the flag bit of value 2 marks the layer hidden.
        bytes[flags[hidden]] |= 2;
        ASSERT_TRUE(Import(Write("hidden.psd", bytes)));
        std::vector<PlacedImage> visible = layers;
        // The hidden layer is left out of the expected stack, and every later layer must still
        // land where it would.
        visible.erase(visible.begin() + static_cast<std::ptrdiff_t>(hidden));
        ExpectComposed(selection, visible, 6, 5);
    }
}

TEST_F(PhotoshopImport, OnlyTheHiddenBitOfTheLayerFlagsHidesALayer)
{
    // A black background and a white layer over its left pixel; the white
    // layer's right pixel has alpha 0.
    const PsdLayer background{0, 0, 1, 2, 255, {RawChannel(0, {0, 0}), RawChannel(1, {0, 0}), RawChannel(2, {0, 0})}};
    // Channel -1 gives the alpha, so the 9s under alpha 0 must never show.
    const PsdLayer top{0, 0, 1, 2, 255, {RawChannel(0, {255, 9}), RawChannel(1, {255, 9}), RawChannel(2, {255, 9}),
                                         RawChannel(-1, {255, 0})}};
    const int32_t Black = 0, White = RGB(255, 255, 255);
    struct Case {
        const char* Name;
        uint8_t BackgroundFlags, TopFlags;
        int32_t Left, Right;
    };
    // With the background hidden, the right pixel has no layer left over it, so it stays
    // TransparentColor.
    const Case cases[] = {
        {"both shown", 0, 0, White, Black},
        {"top hidden", 0, 2, Black, Black},
        {"background hidden", 2, 0, White, TransparentColor},
        {"both hidden", 2, 2, TransparentColor, TransparentColor},
        {"protected, irrelevant and bit 3 do not hide", 0x19, 0x19, White, Black},
        {"hidden whatever else is set", 0, 0xFF, Black, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PsdFile file;
        file.Layers = {background, top};
        file.Layers[0].Flags = c.BackgroundFlags;
        file.Layers[1].Flags = c.TopFlags;
        ASSERT_TRUE(Import(Write("flags.psd", BuildPsd(file))));
        ASSERT_EQ(selection.SelMaxX, 1);
        EXPECT_EQ(Colour(0, 0), c.Left);
        EXPECT_EQ(Colour(1, 0), c.Right);
    }
}

TEST_F(PhotoshopImport, FileWithoutLayersIsReadFromItsFlattenedImage)
{
    for (const ModeCase& mode : ModeCases) {
        for (const char* compression : {"None", "RLE"}) {
            SCOPED_TRACE(std::string(mode.Name) + " " + compression);
            const std::string layered = Make("layered.psd", std::string(mode.Picture) + " -depth 8 -compress " + compression);
            // The same picture without its layer section. Pillow's layer 0, the flattened image,
            // is what must come out.
            const std::string flat = Write("flat.psd", WithoutLayerSection(ReadBytes(layered)));
            ASSERT_TRUE(Import(flat, mode.AsksFirst ? std::vector<int16_t>{AnswerYes} : std::vector<int16_t>{}));
            ExpectComposed(selection, {PlacedImage{0, 0, PhotoshopLayerWithPillow(layered, 0)}}, 7, 5);
        }
    }
}

TEST_F(PhotoshopImport, ChannelsAreTakenByTheirIdentifiersNotTheirPlaces)
{
    PsdFile file;
    PsdLayer layer{0, 0, 1, 2, 255, {}};
    // The channels are listed out of order and include -2, which must not be taken for a colour.
    // Ids 0, 1 and 2 give red, green and blue.
    layer.Channels = {RawChannel(-1, {255, 0}), RawChannel(-2, {9, 9, 9}), RawChannel(2, {30, 31}),
                      RawChannel(0, {10, 11}), RawChannel(1, {20, 21})};
    file.Layers = {layer};
    ASSERT_TRUE(Import(Write("ids.psd", BuildPsd(file))));
    EXPECT_EQ(Colour(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(Transparency(0, 0), 0);
    EXPECT_EQ(Colour(1, 0), TransparentColor) << "alpha 0 leaves the empty cell empty";
}

TEST_F(PhotoshopImport, OpacityCapsTheAlphaAndBlendsOverTheLayerBelow)
{
    PsdFile file;
    const PsdLayer background{0, 0, 1, 1, 255, {RawChannel(0, {0}), RawChannel(1, {0}), RawChannel(2, {0})}};
    // Opacity 128 over an opaque alpha limits it to 128. Over black, the left pixel becomes 255 *
    // 128 / 255 = 128 and is opaque.
    const PsdLayer half{0, 0, 1, 2, 128, {RawChannel(0, {255, 255}), RawChannel(1, {255, 255}), RawChannel(2, {255, 255})}};
    file.Layers = {background, half};
    ASSERT_TRUE(Import(Write("opacity.psd", BuildPsd(file))));
    EXPECT_EQ(Colour(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(Transparency(0, 0), 0);
    EXPECT_EQ(Colour(1, 0), RGB(255, 255, 255)) << "over an empty cell the pixel keeps its alpha";
    // The transparency is 255 - 128 = 127.
    EXPECT_EQ(Transparency(1, 0), 127);
}

TEST_F(PhotoshopImport, PackBitsRunsStopAtTheEndOfTheirRow)
{
    // Row counts, then: a no-op header 128, a repeat run of four over a row of
    // two, and a literal run of three of which the third byte stays unread.
    const std::vector<uint8_t> packed = {0, 1, 0, 4, 0, 4, 128, 0xFD, 0x11, 0x02, 0x21, 0x22, 0x23};
    PsdFile file;
    // All three channels share the packed data, so every pixel is grey.
    file.Layers = {PsdLayer{0, 0, 2, 2, 255, {PsdChannel{0, packed}, PsdChannel{1, packed}, PsdChannel{2, packed}}}};
    ASSERT_TRUE(Import(Write("packbits.psd", BuildPsd(file))));
    EXPECT_EQ(Colour(0, 0), RGB(0x11, 0x11, 0x11));
    EXPECT_EQ(Colour(1, 0), RGB(0x11, 0x11, 0x11));
    EXPECT_EQ(Colour(0, 1), RGB(0x21, 0x21, 0x21));
    EXPECT_EQ(Colour(1, 1), RGB(0x22, 0x22, 0x22));
}

TEST_F(PhotoshopImport, NotAPhotoshopFileOrSixteenBitsIsRefused)
{
    // A wrong signature, a 16-bit file and an empty file are refused without any question first.
    ExpectRefused(Write("text.psd", {'8', 'B', 'P', 'X', 0, 1}), UnableOpenPSD);
    ExpectRefused(Make("deep.psd", "-size 3x3 xc:red -depth 16"), UnableOpenPSD);
    ExpectRefused(Write("empty.psd", {}), UnableOpenPSD);
}

TEST_F(PhotoshopImport, DecliningAnotherColourModeEndsTheImport)
{
    const std::string path = Make("grey.psd", "-size 3x3 gradient: -colorspace gray -depth 8");
    // No declines the colour-mode question, and OK closes the failure box that follows.
    EXPECT_FALSE(Import(path, {AnswerNo, AnswerOK}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Buttons, MessageButtons::YesNo);
    EXPECT_NE(shown[0].Text.find("color model other than RGB"), std::string::npos);
    EXPECT_EQ(shown[1].Text, path + "\r\n" + CorruptFile);
}

TEST_F(PhotoshopImport, DamagedSizesCountsAndLengthsAreRefused)
{
    const auto rgbLayer = [](int32_t top, int32_t left, int32_t bottom, int32_t right) {
        // Negative sizes clamp to 0 bytes, so a damaged rectangle still builds.
        const std::size_t size = static_cast<std::size_t>(std::max(0, (bottom - top) * (right - left)));
        const std::vector<uint8_t> plane(size, 7);
        return PsdLayer{top, left, bottom, right, 255, {RawChannel(0, plane), RawChannel(1, plane), RawChannel(2, plane)}};
    };
    struct Damage {
        const char* Name;
        PsdFile File;
    };
    std::vector<Damage> cases;
    {
        PsdFile file;
        file.ColorData.assign(767, 0);
        file.Layers = {rgbLayer(0, 0, 1, 1)};
        cases.push_back({"colour table not 768 bytes", file});
    }
    {
        PsdFile file;
        // Mode 2 is the PSD indexed mode, and no colour data is given.
        file.Mode = 2;
        file.Channels = 1;
        file.Layers = {PsdLayer{0, 0, 1, 1, 255, {RawChannel(0, {3})}}};
        cases.push_back({"indexed without colour table", file});
    }
    {
        PsdFile file;
        PsdLayer layer = rgbLayer(0, 0, 1, 1);
        // Adds channels with id -2 until there are eleven.
        while (layer.Channels.size() <= 10)
            layer.Channels.push_back(RawChannel(-2, {}));
        file.Layers = {layer};
        cases.push_back({"eleven channels", file});
    }
    {
        PsdFile file;
        // Left 2 and right 1 make the width -1.
        file.Layers = {rgbLayer(0, 2, 1, 1)};
        cases.push_back({"negative width", file});
    }
    {
        PsdFile file;
        file.Layers = {rgbLayer(0, 0, 1, 40000)};
        cases.push_back({"edge beyond 16 bits", file});
    }
    {
        PsdFile file;
        file.Layers = {rgbLayer(20000, 20000, 20001, 20001)};
        cases.push_back({"canvas larger than the buffer allows", file});
    }
    {
        PsdFile file;
        PsdLayer layer = rgbLayer(0, 0, 1, 4);
        layer.Channels[1].Data = {0, 1, 0, 4, 3, 5, 5, 5}; // literal of 4 bytes, 3 recorded
        // A second layer follows the damaged one, so more bytes lie just after the short run.
        file.Layers = {layer, rgbLayer(0, 0, 1, 1)};
        cases.push_back({"run past the channel's length", file});
    }
    {
        PsdFile file;
        PsdLayer layer = rgbLayer(0, 0, 2, 2);
        layer.Channels[2].Data.resize(4); // two of the four bytes
        file.Layers = {layer};
        cases.push_back({"raw plane past the channel's length", file});
    }
    {
        PsdFile file;
        file.HasLayerSection = false;
        file.Width = 4;
        file.Height = 1;
        file.ImageData = {0, 1, 0, 1, 0, 1, 0, 1, 3, 5, 5, 5}; // run past the file's end
        cases.push_back({"flattened run past the end", file});
    }
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.Name);
        // A file whose Mode is not 3, the PSD RGB mode, first asks the colour-mode question,
        // answered Yes.
        ExpectRefused(Write("damaged.psd", BuildPsd(damage.File)), CorruptFile, damage.File.Mode == 3 ? 0 : 1);
    }
}

TEST_F(PhotoshopImport, LayerSectionWithoutLayersFallsBackToTheFlattenedImage)
{
    std::vector<uint8_t> bytes = BuildPsd(PsdFile{3, 2, 1, 8, 3, {}, false, {}, {0, 0, 1, 2, 3, 4, 5, 6}});
    // Insert a layer section whose layer information is empty.
    const std::vector<uint8_t> section = {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    // 34 is where the layer section length stands when the colour mode data and image resources
    // are empty: 26 + 4 + 4. The zero length there is replaced by a section of length 8 whose
    // layer information is empty.
    bytes.erase(bytes.begin() + 34, bytes.begin() + 38);
    bytes.insert(bytes.begin() + 34, section.begin(), section.end());
    ASSERT_TRUE(Import(Write("nolayers.psd", bytes)));
    // The flattened data is planar: the red plane's two bytes come before green and blue, so the
    // pixels read (1, 3, 5) and (2, 4, 6).
    EXPECT_EQ(Colour(0, 0), RGB(1, 3, 5));
    EXPECT_EQ(Colour(1, 0), RGB(2, 4, 6));
}

TEST_F(PhotoshopImport, EveryTruncationFailsWithOneMessage)
{
    const std::string path =
        Make("whole.psd", "-seed 9 -size 5x4 plasma:fractal \\( -size 5x4 plasma:fractal -repage +0+0 \\) "
                          "\\( -size 2x2 xc:'rgba(0,0,255,0.5)' -repage +1+1 \\) -depth 8 -compress RLE");
    const std::vector<uint8_t> whole = ReadBytes(path);
    // Reading ends with the last layer's channels, before the global mask length.
    const std::size_t layersEnd = LayerSectionAt(whole) + 4 + LongAt(whole, LayerSectionAt(whole)) - 4;
    // Every prefix shorter than that, down to the empty file, must fail with exactly one box,
    // answered OK.
    for (std::size_t length = 0; length < layersEnd; ++length) {
        SCOPED_TRACE(length);
        const std::string cut = Write("cut.psd", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)});
        EXPECT_FALSE(Import(cut, {AnswerOK}));
        EXPECT_EQ(shown.size(), 1u);
    }
    // The uncut file still imports, so the failures come from the cuts.
    EXPECT_TRUE(Import(path));
}

} // namespace
