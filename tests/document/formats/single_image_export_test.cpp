/*
 * Tests writing one image out of a document: as a one-entry .ico file, as a PNG, and as a .cur
 * cursor with its hotspot. Further tests cover the overwrite question asked before replacing a
 * file and the parsing of comma-ended sequence step text. The fixture names the document as if it
 * were opened from a file, so the ICO export test can check that the name, cursor mode and
 * selection stay as they were. Byte checks read directory fields at fixed offsets; Pillow, where
 * installed, confirms the files open.
 */
#include <gtest/gtest.h>

#include "document/file_bytes.h"
#include "document/icon_fixtures.h"
#include "support/recording_view.h"
#include "glimworth/document/commands/ask_overwrite.h"
#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/document/sequence_steps.h"
#include "glimworth/document/formats/single_image_export.h"
#include "support/peer_images.h"
#include "support/peer_tools.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class SingleImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Document.ClearImages();
        state.Document.FileName = "/somewhere/doc.ico";
        state.Document.FileNamed = true;
    }
    TempFolder dir;
    EditorState state;
    RecordingView view;
};

} // namespace

TEST_F(SingleImage, IcoExportWritesTheCurrentImageInBitmapFormOnly)
{
    AddPatternImage(state.Document, 16, 16, 8, 0, 1);
    AddPatternImage(state.Document, 256, 256, 32, 1, 2);
    state.Document.CurrentIcon = 1;
    state.Document.CURMode = true;
    state.Sel.ResizeBuffer(1, 1);
    state.Sel.Selected = true;
    const Selection selection = state.Sel;
    const std::string path = dir.File("export.ico");

    // Image 1 (256x256, 32-bit, fifth argument 1) is exported while the document is in cursor mode
    // with a selection, to show that neither is touched.
    ASSERT_TRUE(ExportICOFile(state.Document, view, path, state.Document.CurrentIcon).Ok());
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // Bytes 4-5 hold the entry count; the first entry's width and height bytes are 0, which means
    // 256.
    EXPECT_EQ(U16At(bytes, 4), 1u);
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 0);
    // The entry size is the whole file less the 6-byte header and one 16-byte entry, and its
    // offset is 22, so the image data follows the directory directly.
    EXPECT_EQ(U32At(bytes, 6 + 8), bytes.size() - 22);
    EXPECT_EQ(U32At(bytes, 6 + 12), 22u);
    // 40 is the bitmap header's own size field; PNG data would begin with its signature instead.
    EXPECT_EQ(U32At(bytes, 22), 40u) << "a bitmap header, not PNG bytes";
    EXPECT_TRUE(state.Document.CURMode);
    EXPECT_EQ(state.Document.FileName, "/somewhere/doc.ico");
    EXPECT_EQ(view.ModeChanges, 0);
    EXPECT_EQ(view.StatusTexts.back(), "");
    EXPECT_EQ(state.Sel.SelPixels, selection.SelPixels);

    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    std::string error;
    const std::vector<PeerFrame> frames = PillowFrames(path, error);
    ASSERT_EQ(frames.size(), 1u) << error;
    EXPECT_EQ(frames[0].Width, 256);
}

TEST_F(SingleImage, PngExportKeepsSizeAndMakesSpecialPixelsTransparent)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    AddPatternImage(state.Document, 32, 16, 24, 0, 5);
    // Pixel (0,0) gets InverseColor; pixel (1,0) gets RGB(1,2,3) plus 55 in the plane passed as 1,
    // which Pillow reads back as alpha 200 below.
    state.Document.Pixel(0, 0, 0, 0) = InverseColor;
    state.Document.Pixel(0, 1, 0, 0) = RGB(1, 2, 3);
    state.Document.Pixel(0, 1, 0, 1) = 55;
    const std::string path = dir.File("export.png");
    ASSERT_TRUE(ExportPNGFile(state.Document, path, 0));

    std::string error;
    const std::vector<PeerFrame> frames = PillowPngFrame(path, error);
    ASSERT_EQ(frames.size(), 1u) << error;
    ASSERT_EQ(frames[0].Width, 32);
    ASSERT_EQ(frames[0].Height, 16);
    // Rgba[3] is the first pixel's alpha.
    EXPECT_EQ(frames[0].Rgba[3], 0) << "inverse pixel";
    EXPECT_EQ(std::vector<uint8_t>(frames[0].Rgba.begin() + 4, frames[0].Rgba.begin() + 8),
              (std::vector<uint8_t>{1, 2, 3, 200}));
    // The document holds only image 0, so exporting image 1 returns false.
    EXPECT_FALSE(ExportPNGFile(state.Document, dir.File("none.png"), 1));
}

TEST_F(SingleImage, ExportAsksOnceBeforeReplacingAFile)
{
    AddPatternImage(state.Document, 8, 8, 32, 0, 9);
    ScriptedQuestions questions;
    const std::string path = dir.File("there.png");
    // With no file at the path, AskOverwrite answers yes without asking anything.
    EXPECT_EQ(AskOverwrite(questions, path, false), AnswerYes);
    EXPECT_TRUE(questions.Asked().empty()) << "no file, no question";

    WriteBytes(path, {1});
    // Scripted answers are used in order: No for the first question, Yes for the second.
    questions.AnswerMessageBox(AnswerNo).AnswerMessageBox(AnswerYes);
    // Passing true gives Yes/No/Cancel buttons and passing false gives Yes/No, as the checks at
    // the end confirm.
    EXPECT_EQ(AskOverwrite(questions, path, true), AnswerNo);
    EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>{1});
    ASSERT_EQ(AskOverwrite(questions, path, false), AnswerYes);
    // The export does not ask before replacing the file; only the two AskOverwrite calls add
    // questions.
    ASSERT_TRUE(ExportPNGFile(state.Document, path, 0));
    EXPECT_GT(ReadBytes(path).size(), 8u);

    const auto asked = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(questions.Asked().size(), 2u) << "the export itself asks nothing";
    EXPECT_EQ(asked[0].Text, "The file " + path + " already exists.  OK to overwrite?");
    EXPECT_EQ(asked[0].Buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(asked[1].Buttons, MessageButtons::YesNo);
}

TEST_F(SingleImage, CursorEntryCarriesTheHotspotAndNoColourCount)
{
    AddPatternImage(state.Document, 256, 256, 1, 1, 4);
    const std::string path = dir.File("out.cur");
    // Hotspot (200, 3) on a 256x256 1-bit image flagged like the PNG-stored ones.
    ASSERT_TRUE(WriteCURFile(state, view, path, 0, 200, 3).Ok());
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // Type 2 marks a cursor file. In a cursor entry, the words at offsets 10 and 12 hold the
    // hotspot x and y where an icon entry stores planes and bit count.
    EXPECT_EQ(U16At(bytes, 2), 2u);
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 0);
    EXPECT_EQ(bytes[8], 0) << "no colour count for a 1-bit cursor";
    EXPECT_EQ(U16At(bytes, 10), 200u);
    EXPECT_EQ(U16At(bytes, 12), 3u);
    EXPECT_EQ(U32At(bytes, 14), bytes.size() - 22) << "PNG-flagged images go in bitmap form";
    // The stored size equals GetImageEntrySize for the image's info, so the image is written in
    // bitmap form.
    EXPECT_EQ(static_cast<int32_t>(bytes.size() - 22), GetImageEntrySize(state.Document.Info(0)));
    EXPECT_TRUE(state.Document.CURMode);

    // Image 1 does not exist in this one-image document.
    EXPECT_EQ(WriteCURFile(state, view, path, 1, 0, 0).Error, WriteError::NoSuchImage);
}

TEST(SequenceSteps, EntriesOfTheStepText)
{
    // Steps are numbers each followed by a comma, so "0,12,1,2," has four.
    const std::string sequence = "0,12,1,2,";
    EXPECT_EQ(CountSeqSteps(sequence), 4);
    EXPECT_EQ(GetSeqStep(sequence, 0), 0);
    EXPECT_EQ(GetSeqStep(sequence, 1), 12);
    EXPECT_EQ(GetSeqStep(sequence, 3), 2);
    // An index past the last step or below 0 gives -1, as does a non-numeric entry or a final
    // entry with no comma.
    EXPECT_EQ(GetSeqStep(sequence, 4), -1);
    EXPECT_EQ(GetSeqStep(sequence, -1), -1);
    EXPECT_EQ(CountSeqSteps(""), 0);
    EXPECT_EQ(GetSeqStep("1,a,", 1), -1);
    EXPECT_EQ(GetSeqStep("1,2", 1), -1) << "an entry without its comma";
}
