/*
 * Tests the commands that delete images, add images and change an image's attributes, and the
 * sequence helper used when an animated cursor loses a frame. DeletingImages provides three 32-bit
 * images, A, B and C, with sides 16, 32 and 48. AddingImages also records the status bar handed to
 * the add and attributes commands. Scripted questions give the answers in the order the commands
 * ask, and the transcript keeps every question asked. Tests therefore check both what was asked
 * and what the document became.
 */
#include "glimworth/document/document_operations.h"
#include "glimworth/document/image_set/image_commands.h"
#include "glimworth/document/sequence_steps.h"

#include "document/icon_fixtures.h"
#include "glimworth/services/colour_procedures.h"
#include "image_set_fixture.h"
#include "support/recording_bar.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct DeletingImages : ImageSetFixture {
    void ThreeImages()
    {
        Add('A', 16, 16, 32);
        Add('B', 32, 32, 32);
        Add('C', 48, 48, 32);
    }
};
} // namespace

// A sequence is a comma-terminated list of frame indices. Steps naming the deleted frame vanish
// and later indices drop by one, so 0,1,2,2 less frame 1 gives 0,1,1. In the last case the
// non-numeric step x is dropped too, and 3 becomes 2.
TEST(SequenceSteps, DeletingAFrameDropsItsStepsAndRenumbersTheLaterFrames)
{
    const struct {
        const char* Sequence;
        int Frame;
        const char* Left;
    } cases[] = {
        {"0,1,2,2,", 1, "0,1,1,"}, {"0,1,2,2,", 2, "0,1,"}, {"0,1,2,2,", 0, "0,1,1,"},
        {"1,1,", 1, ""},           {"", 0, ""},             {"0,x,3,", 1, "0,2,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SequenceWithoutFrame(c.Sequence, c.Frame), c.Left) << c.Sequence << " less " << c.Frame;
}

// DeleteCurrentIcon takes the index to delete. Removing the last image makes the new last one
// current, and removing the first leaves 0 current. It returns false and deletes nothing when one
// image is left or the index is -1.
TEST_F(DeletingImages, TheNeighbourBecomesCurrent)
{
    ThreeImages();
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 2));
    EXPECT_EQ(Names(), "AB");
    EXPECT_EQ(state.Document.CurrentIcon, 1) << "the new last image";
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 0));
    EXPECT_EQ(Names(), "B");
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    EXPECT_FALSE(DeleteCurrentIcon(state, view, 0)) << "the last image stays";
    EXPECT_FALSE(DeleteCurrentIcon(state, view, -1));
    EXPECT_EQ(Names(), "B");
}

// In animated-cursor mode with a custom sequence, deleting frame 1 (B) rewrites the sequence by
// the frame rule above. A sequence emptied this way also clears HasSequence.
TEST_F(DeletingImages, AFramesStepsLeaveTheSequence)
{
    ThreeImages();
    state.Document.ANIMode = true;
    state.Document.HasSequence = true;
    state.Document.DocProps.Sequence = "0,1,2,2,";
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 1));
    EXPECT_EQ(Names(), "AC");
    EXPECT_EQ(state.Document.DocProps.Sequence, "0,1,1,");
    EXPECT_TRUE(state.Document.HasSequence);

    state.Document.DocProps.Sequence = "1,";
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 1));
    EXPECT_EQ(state.Document.DocProps.Sequence, "");
    EXPECT_FALSE(state.Document.HasSequence) << "an emptied order is no custom order";
}

// Outside animated-cursor mode the sequence text stays as it was, even though an image goes.
TEST_F(DeletingImages, AnIconKeepsItsSequenceText)
{
    ThreeImages();
    state.Document.DocProps.Sequence = "0,1,2,";
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 1));
    EXPECT_EQ(state.Document.DocProps.Sequence, "0,1,2,");
}

// Answering No keeps every image but still clears Saved. Once the DeleteIcon message is switched
// off in the messages store, the command deletes the current image without asking.
TEST_F(DeletingImages, TheCommandAsksUnlessSwitchedOffAndMarksTheDocumentChanged)
{
    ThreeImages();
    state.Document.CurrentIcon = 1;
    // This answer is queued for the next message window, the kind a user can switch off.
    questions.PressInMessageWindow(AnswerNo);
    DeleteIconCommand(state, view, questions);
    EXPECT_EQ(Names(), "ABC");
    EXPECT_FALSE(state.Document.Saved) << "changed even when answered No";
    EXPECT_EQ(questions.Transcript(),
              std::vector<std::string>{"message window DeleteIcon: Are you sure you want to delete this icon?  This "
                                       "action cannot be undone."});

    SwitchOff("DeleteIcon");
    DeleteIconCommand(state, view, questions);
    EXPECT_EQ(Names(), "AC");
    EXPECT_EQ(questions.Asked().size(), 1u) << "no second question";

    // SetUp only clears the images, so the DeleteIcon message stays switched off here; with one
    // image the command changes nothing, not even Saved.
    SetUp();
    Add('A', 16, 16, 32);
    DeleteIconCommand(state, view, questions);
    EXPECT_EQ(Names(), "A");
    EXPECT_TRUE(state.Document.Saved) << "one image: the command does nothing";
}

namespace {
struct AddingImages : ImageSetFixture {
    RecordingBar bar;
    void AddCommand() { AddIconCommand(state, view, questions, &bar); }
    void Attributes() { AttributesCommand(state, view, questions, &bar); }
};
} // namespace

// The expected proposals follow the standard formats 48, 32 and 16 at 32 bits, then at 8, then at
// 4, with the last one missing proposed. With nothing or only the 32-bit images present, 16 x 16
// at 4 bits is proposed. With all nine present, the proposal falls back to 32 x 32 at 32 bits.
TEST_F(AddingImages, TheProposalIsTheLastStandardFormatMissing)
{
    const struct {
        std::vector<std::pair<int, int16_t>> Present;
        ProposedFormat Proposed;
    } cases[] = {
        {{}, {15, 15, 4}},
        {{{48, 32}, {32, 32}, {16, 32}}, {15, 15, 4}},
        {{{48, 32}, {32, 32}, {16, 32}, {48, 8}, {32, 8}, {16, 8}, {48, 4}, {32, 4}, {16, 4}}, {31, 31, 32}},
        {{{48, 32}, {32, 32}, {16, 32}, {48, 8}, {32, 8}, {16, 8}, {48, 4}, {16, 4}}, {31, 31, 4}},
        {{{16, 4}, {32, 4}, {48, 4}, {16, 8}}, {31, 31, 8}},
    };
    for (const auto& c : cases) {
        // Each case clears the images so only its own formats are present.
        SetUp();
        for (const auto& [side, depth] : c.Present)
            Add('A', side, side, depth);
        const ProposedFormat proposed = ProposeNewFormat(state.Document);
        EXPECT_EQ(std::tuple(proposed.MaxX, proposed.MaxY, proposed.BitDepth),
                  std::tuple(c.Proposed.MaxX, c.Proposed.MaxY, c.Proposed.BitDepth))
            << c.Present.size() << " formats";
    }
}

// The first dialog answer picks 16 x 16 at 4 bits and takes the offered current image, so the 48 x
// 48 pattern is resampled and reduced to 16 colours. The second picks a compressed 32 x 32 at 32
// bits without the current image, so it starts fully transparent.
TEST_F(AddingImages, TheNewImageIsTransparentOrTheCurrentOneReduced)
{
    AddPatternImage(state.Document, 48, 48, 32, 0, 3);
    // Rate is the delay; each new image is expected to take this first image's 7.
    state.Document.Info(0).Rate = 7;
    state.Document.Saved = true;
    questions.ChooseFormat(15, 15, 4, 0, true).ChooseFormat(31, 31, 32, 1, false);
    AddCommand();
    ASSERT_EQ(state.Document.ImageCount(), 2);
    const FormatRequest asked = questions.AskedOf<FormatRequest>()[0];
    EXPECT_TRUE(asked.OfferCurrentImage);
    EXPECT_EQ(std::tuple(asked.ProposedMaxX, asked.ProposedBitDepth), std::tuple(15, 4));
    EXPECT_EQ(state.Document.CurrentIcon, 1);
    EXPECT_EQ(state.Document.Info(1), (IconImageInfo{15, 15, 4, 7, 0})) << "the first image's delay";
    int visible = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int32_t color = state.Document.Pixel(1, x, y, 0);
            // Transparent and inverse cells are skipped. Every other cell must already be one of
            // the 16 colours, so reducing it again leaves it unchanged.
            if (color == TransparentColor || color == InverseColor)
                continue;
            ++visible;
            EXPECT_EQ(color, GetNearest16Color(color));
        }
    EXPECT_GT(visible, 100) << "a resampled copy";
    EXPECT_FALSE(state.Document.Saved);

    AddCommand();
    ASSERT_EQ(state.Document.ImageCount(), 3);
    EXPECT_EQ(state.Document.Info(2), (IconImageInfo{31, 31, 32, 7, 1}));
    EXPECT_EQ(state.Document.Pixel(2, 16, 16, 0), TransparentColor);
}

// A format already present needs a Yes in the AddDuplicateIcon window; No adds nothing but still
// clears Saved. Cancelling the format dialog adds nothing. The document takes at most 175 images:
// the 175th is added, and the next attempt only shows a message box.
TEST_F(AddingImages, ADuplicateFormatNeedsAYesAndTheLimitIsRefused)
{
    Add('A', 32, 32, 32);
    questions.ChooseFormat(31, 31, 32).PressInMessageWindow(AnswerNo);
    AddCommand();
    EXPECT_EQ(state.Document.ImageCount(), 1);
    EXPECT_FALSE(state.Document.Saved) << "changed, even though nothing was added";
    EXPECT_EQ(questions.Transcript().back(),
              "message window AddDuplicateIcon: You current icon file already contains this format and size icon.  "
              "Are you sure you want to continue adding it?");
    questions.CancelFormat();
    AddCommand();
    EXPECT_EQ(state.Document.ImageCount(), 1);

    // Together with the first image, this brings the count to 174, one below the limit.
    for (int i = 1; i < 174; ++i)
        Add('A', 16, 16, 32);
    questions.ChooseFormat(23, 23, 32);
    AddCommand();
    EXPECT_EQ(state.Document.ImageCount(), 175) << "the 175th is added";
    questions.AnswerMessageBox(AnswerOK);
    AddCommand();
    EXPECT_EQ(state.Document.ImageCount(), 175);
    EXPECT_EQ(questions.Transcript().back(), "message box: You cannot add anymore icons.");
}

// In animated-cursor mode no dialog appears. The new frame copies the first frame's size, depth
// and delay (A's rate) and starts transparent.
TEST_F(AddingImages, AnAnimatedCursorsNewFrameTakesTheFirstFramesFormat)
{
    Add('A', 32, 32, 8);
    Add('B', 32, 32, 8);
    state.Document.ANIMode = true;
    AddCommand();
    EXPECT_TRUE(questions.Asked().empty());
    ASSERT_EQ(state.Document.ImageCount(), 3);
    EXPECT_EQ(state.Document.Info(2), (IconImageInfo{31, 31, 8, 'A', 0}));
    EXPECT_EQ(state.Document.Pixel(2, 0, 0, 0), TransparentColor);
}

// The attributes command asks for confirmation, then offers a format proposed from the current
// image. Yes and 48 x 48 resample A to the new size, and its far corner still carries A's colour.
TEST_F(AddingImages, AttributesResampleTheCurrentImage)
{
    Add('A', 32, 32, 32);
    Add('B', 16, 16, 32);
    state.Document.CurrentIcon = 0;
    questions.PressInMessageWindow(AnswerYes).ChooseFormat(47, 47, 32);
    Attributes();
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{47, 47, 32, 'A', 0}));
    EXPECT_EQ(state.Document.Pixel(0, 47, 47, 0), NameColor('A'));
    const FormatRequest asked = questions.AskedOf<FormatRequest>()[0];
    EXPECT_EQ(std::tuple(asked.ProposedMaxX, asked.ProposedMaxY, asked.ProposedBitDepth), std::tuple(31, 31, 32));
    EXPECT_FALSE(asked.Disable16);
    EXPECT_EQ(view.ImagesChangedCalls.back(), false) << "the list is laid out again and the image clicked";

    // A No to the confirmation leaves the pixels as they were, but Saved is still cleared.
    const PixelSlab before = state.Document.IconPixels[0];
    state.Document.Saved = true;
    questions.PressInMessageWindow(AnswerNo);
    Attributes();
    EXPECT_EQ(state.Document.IconPixels[0], before);
    EXPECT_FALSE(state.Document.Saved);

    // For a cursor the dialog disables the 16, 48 and 256 choices and leaves 32 enabled;
    // cancelling it changes nothing.
    state.Document.CURMode = true;
    questions.PressInMessageWindow(AnswerYes).CancelFormat();
    Attributes();
    const FormatRequest cursor = questions.AskedOf<FormatRequest>().back();
    EXPECT_TRUE(cursor.Disable16 && cursor.Disable48 && cursor.Disable256);
    EXPECT_FALSE(cursor.Disable32);
    EXPECT_EQ(state.Document.IconPixels[0], before);
}

// In animated-cursor mode the confirmation is an OK notice that every frame changes, and every
// frame takes the chosen 32 x 32 at 4 bits. The 48 x 48 frame is cut rather than resampled, and
// the 16 x 16 frame gains transparent cells. Cells that are kept are reduced to the 16 colours.
TEST_F(AddingImages, AnAnimatedCursorsFramesAllChange)
{
    Add('A', 48, 48, 32);
    Add('B', 16, 16, 32);
    state.Document.Pixel(0, 0, 0, 0) = RGB(250, 140, 20);
    state.Document.ANIMode = true;
    questions.PressInMessageWindow(AnswerOK).ChooseFormat(31, 31, 4);
    Attributes();
    EXPECT_EQ(questions.Transcript().front(),
              "message window AttributesAni: You are changing the attributes of an animated cursor.  Please note that "
              "this will effect all frames.");
    for (int frame : {0, 1}) {
        EXPECT_EQ(state.Document.Info(frame).MaxX, 31);
        EXPECT_EQ(state.Document.Info(frame).BitDepth, 4);
    }
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), GetNearest16Color(RGB(250, 140, 20)));
    EXPECT_EQ(state.Document.Pixel(1, 31, 31, 0), TransparentColor) << "the cells a frame gains are transparent";
    for (const auto& [frame, x, y] : {std::tuple(0, 31, 31), std::tuple(1, 15, 15)}) {
        const int32_t kept = state.Document.Pixel(frame, x, y, 0);
        EXPECT_NE(kept, TransparentColor) << frame << ": cut, not resampled";
        EXPECT_EQ(kept, GetNearest16Color(kept)) << frame;
    }
}
