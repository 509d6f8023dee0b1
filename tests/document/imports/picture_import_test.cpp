/*
 * Tests ImportImageFile end to end on files that ImageMagick or an icon tool writes into a
 * temporary folder, and compares the imported selection pixel by pixel with Pillow's decoding of
 * the same file. Every test runs against the fixture's shared EditorState, scripted questions,
 * recording view and recording bar, so the status texts, the busy flag, the questions asked and
 * the progress value can all be read back after the call. Imported pictures land in state.Sel:
 * SelMaxX and SelMaxY hold the largest column and row, and SelPixels holds a colour plane and a
 * transparency plane.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "glimworth/document/imports/picture_import.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"
#include "support/layered_pictures.h"
#include "support/recording_bar.h"
#include "support/recording_view.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

const std::string CorruptFile =
    "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.";

class PictureImport : public ::testing::Test {
protected:
    // The ImageMagick check is an EXPECT, so the path is returned even when conversion fails and
    // the test goes on to fail at the import.
    std::string Make(const std::string& name, const std::string& convertArguments)
    {
        const std::string path = folder.File(name);
        EXPECT_TRUE(MakeWithImageMagick(convertArguments + " " + ShellQuote(path)));
        return path;
    }

    // Passes the fixture's bar, so progress can be read back from bar.value afterwards.
    bool Import(const std::string& path, double share = 100) { return ImportImageFile(state, questions, view, path, &bar, share); }

    // Colours are packed with channel c in bits 8 * c, red lowest, which is the order
    // ExpectOpaqueMatch uses against Pillow's R, G, B bytes.
    int32_t Colour(int x, int y) const { return state.Sel.SelPixels.at(x, y, PixelSlab::ColourPlane); }
    int32_t Transparency(int x, int y) const { return state.Sel.SelPixels.at(x, y, PixelSlab::TransparencyPlane); }

    // Colours within tolerance of the peer's; transparent pixels TransparentColor.
    void ExpectOpaqueMatch(const RgbaImage& peer, int tolerance = 0)
    {
        // SelMaxX and SelMaxY are largest indices, one less than the picture's width and height.
        ASSERT_EQ(state.Sel.SelMaxX, peer.Width - 1);
        ASSERT_EQ(state.Sel.SelMaxY, peer.Height - 1);
        // Only the largest channel difference over the whole picture is compared with the
        // tolerance, once, at the end.
        int largest = 0;
        for (int y = 0; y < peer.Height; ++y) {
            for (int x = 0; x < peer.Width; ++x) {
                SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
                // Every imported pixel is expected with transparency 0; the fully transparent ones
                // are marked by their colour instead.
                EXPECT_EQ(Transparency(x, y), 0);
                const uint8_t* pixel = peer.at(x, y);
                if (pixel[3] == 0) {
                    EXPECT_EQ(Colour(x, y), TransparentColor);
                    continue;
                }
                ASSERT_GE(Colour(x, y), 0);
                for (int c = 0; c < 3; ++c)
                    largest = std::max(largest, std::abs(((Colour(x, y) >> (8 * c)) & 0xFF) - pixel[c]));
            }
        }
        EXPECT_LE(largest, tolerance);
    }

    TempFolder folder;
    EditorState state;
    ScriptedQuestions questions;
    RecordingView view;
    RecordingBar bar;
};

TEST_F(PictureImport, BitmapGifAndJpegMatchPillow)
{
    // A 30-colour GIF with one black and one white pixel and a 4 by 3 transparent block at 5,5;
    // the two single pixels check that black and white come through unchanged.
    const std::string gif = Make("transparent.gif", "-seed 1 -size 23x17 plasma:fractal -colors 30 -fill black -draw "
                                                    "'point 1,1' -fill white -draw 'point 2,2' -alpha set -region "
                                                    "4x3+5+5 -alpha transparent +region");
    const std::string bitmap = Make("picture.bmp", "-seed 2 -size 31x9 plasma:fractal -type TrueColor");
    const std::string jpeg = Make("photo.JPEG", "-seed 3 -size 40x30 plasma:fractal -quality 90");
    ASSERT_TRUE(Import(gif));
    ExpectOpaqueMatch(DecodeWithPillow(gif).at(0));
    EXPECT_EQ(Colour(1, 1), RGB(0, 0, 0)) << "opaque black stays";
    EXPECT_EQ(Colour(2, 2), RGB(255, 255, 255)) << "opaque white stays";
    ASSERT_TRUE(Import(bitmap));
    ExpectOpaqueMatch(DecodeWithPillow(bitmap).at(0));
    ASSERT_TRUE(Import(jpeg));
    ExpectOpaqueMatch(DecodeWithPillow(jpeg).at(0), 2); // decoders may round the colour conversion apart
    // Each import sets the status text and then clears it, giving one pair per file.
    EXPECT_EQ(view.StatusTexts, (std::vector<std::string>{"Importing Image...", "", "Importing Image...", "",
                                                           "Importing Image...", ""}));
    EXPECT_FALSE(view.Busy);
}

TEST_F(PictureImport, PngKeepsItsAlphaAsTransparency)
{
    // Alpha follows (i+j)/(w+h), rising from 0 at the top-left pixel to 28/30 at the bottom-right,
    // so the file holds many partial levels.
    const std::string png =
        Make("alpha.png", "-seed 4 -size 19x11 plasma:fractal -alpha set -channel A -fx '(i+j)/(w+h)' +channel -depth 8");
    ASSERT_TRUE(Import(png));
    const RgbaImage peer = DecodeWithPillow(png).at(0);
    ASSERT_EQ(state.Sel.SelMaxX, 18);
    ASSERT_EQ(state.Sel.SelMaxY, 10);
    for (int y = 0; y < peer.Height; ++y) {
        for (int x = 0; x < peer.Width; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
            const uint8_t* pixel = peer.at(x, y);
            const int alpha = pixel[3];
            // Transparency is the inverse of alpha: alpha 200 is expected to come in as
            // transparency 55.
            EXPECT_EQ(Transparency(x, y), 255 - alpha);
            if (alpha == 0)
                continue; // a colour under alpha 0 need not survive
            // Colours kept premultiplied come back within 255 / alpha.
            const int tolerance = alpha == 255 ? 0 : 255 / alpha + 1;
            // For alpha 10 the tolerance is 255 / 10 + 1 = 26; for alpha 200 it is 1 + 1 = 2.
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(((Colour(x, y) >> (8 * c)) & 0xFF) - pixel[c]), tolerance);
        }
    }
}

TEST_F(PictureImport, ReaderIsChosenByTheLastThreeCharactersInAnyCase)
{
    // Each file holds what its name's reader takes, and nothing another reader would.
    const std::string png = Make("picture.png", "-size 3x2 xc:red");
    // With no dot the name still ends in png, so the PNG reader is expected to take the file.
    std::filesystem::rename(png, folder.File("picturepng"));
    EXPECT_TRUE(Import(folder.File("picturepng")));
    EXPECT_EQ(state.Sel.SelMaxX, 2);

    const std::string icon = Make("icon.png", "-size 5x4 xc:blue");
    // The icon file's name ends in Ico, in mixed case.
    ASSERT_TRUE(RunPeer(IcoTool, {"-c", "-b", "24", "-o", folder.File("icon.Ico"), icon}).Succeeded());
    EXPECT_TRUE(Import(folder.File("icon.Ico")));
    EXPECT_EQ(state.Sel.SelMaxX, 4);

    const std::string psd = Make("layers.pSd", "-size 6x2 xc:lime -depth 8");
    EXPECT_TRUE(Import(psd));
    EXPECT_EQ(state.Sel.SelMaxX, 5);
    // ImageMagick's lime is pure green, so the PSD's first pixel is expected as RGB(0, 255, 0).
    EXPECT_EQ(Colour(0, 0), RGB(0, 255, 0));
    // Pictures this small raise no size question.
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(PictureImport, UnreadablePicturesShowTheCorruptFileMessage)
{
    const std::string icon = Make("icon.png", "-size 5x4 xc:blue");
    const std::string iconAsBitmap = folder.File("icon.bmp");
    ASSERT_TRUE(RunPeer(IcoTool, {"-c", "-o", iconAsBitmap, icon}).Succeeded());
    // A GIF header with no image after it, a file that does not exist, icon bytes under a .bmp
    // name, and a .png holding plain text.
    const std::string cases[] = {folder.Write("text.gif", "GIF89a then nothing"), folder.File("missing.jpg"),
                                 iconAsBitmap, folder.Write("broken.png", "not a png")};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        view.StatusTexts.clear();
        // Each case queues the OK answer for the message box it is expected to show.
        questions.AnswerMessageBox(AnswerOK);
        EXPECT_FALSE(Import(path));
        EXPECT_EQ(questions.Transcript().back(), "message box: " + CorruptFile);
        ASSERT_FALSE(view.StatusTexts.empty());
        // Even on failure the status line ends up cleared.
        EXPECT_EQ(view.StatusTexts.back(), "");
        EXPECT_FALSE(view.Busy);
    }
}

TEST_F(PictureImport, PicturesAbove520PixelsAskFirst)
{
    // Exactly 520 on each side is accepted without a question; 521 in either direction asks first.
    const std::string square = Make("square.bmp", "-size 520x520 xc:gray");
    const std::string wide = Make("wide.bmp", "-size 521x10 xc:gray");
    const std::string tall = Make("tall.gif", "-size 10x521 xc:gray");
    EXPECT_TRUE(Import(square));
    EXPECT_TRUE(questions.Asked().empty());

    // Answering No makes the import refuse and return false.
    questions.PressInMessageWindow(AnswerNo);
    view.StatusTexts.clear();
    EXPECT_FALSE(Import(wide));
    EXPECT_EQ(view.StatusTexts.back(), "");
    const auto asked = questions.AskedOf<MessageWindowRequest>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Key, "ImportPicture");
    EXPECT_FALSE(asked[0].OKOnly);
    EXPECT_EQ(asked[0].Title, "Tarnwick Glimworth");

    // Yes, and do not ask again: the next large picture comes in unasked.
    questions.PressInMessageWindow(AnswerYes, true);
    // The tall picture asks once more and gets Yes with the box ticked; the wide one after it is
    // not asked, so the count of questions stays at 2.
    EXPECT_TRUE(Import(tall));
    EXPECT_TRUE(Import(wide));
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 2u);
    // The wide picture has 521 columns, so its largest index is 520.
    EXPECT_EQ(state.Sel.SelMaxX, 520);
}

TEST_F(PictureImport, ProgressAdvancesByTheShareBelowTheMaximum)
{
    const std::string picture = Make("progress.bmp", "-size 10x3 xc:gray");
    bar.value = 20;
    ASSERT_TRUE(Import(picture, 50));
    // 20 + 50 = 70.
    EXPECT_NEAR(bar.value, 70, 1e-9);
    bar.value = 95; // steps that would reach the maximum are left out
    // From 95, a share of 50 would make 145, beyond the bar's maximum, so the bar is expected to
    // stay at 95.
    ASSERT_TRUE(Import(picture, 50));
    EXPECT_NEAR(bar.value, 95, 1e-9);
}

} // namespace
