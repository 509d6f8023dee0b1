/*
 * Tests completing a document to a template. Missing formats are added as resampled copies of the
 * closest existing image, and the images are sorted afterwards. FindCloseIcon picks that source,
 * and FillBlanks copies into blank images. RunInspectorFix runs the fix for each mode the
 * inspector can report. Formats zeroes each image's delay so formats compare without the letter
 * Add stores there, and Color reads the colour plane.
 */
#include "glimworth/document/image_set/format_inspector.h"
#include "glimworth/document/image_set/template_completion.h"
#include "glimworth/services/colour_procedures.h"

#include "image_set_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct Completing : ImageSetFixture {
    void Complete(int templateIndex = 0) { AddMissingIconSizes(state, view, questions, templateIndex); }
    std::vector<IconImageInfo> Formats() const
    {
        std::vector<IconImageInfo> formats;
        for (int i = 0; i <= state.Document.LastIcon; ++i) {
            IconImageInfo info = state.Document.Info(i);
            info.Rate = 0;
            formats.push_back(info);
        }
        return formats;
    }
    int32_t Color(int image, int x = 0, int y = 0) const { return state.Document.Pixel(image, x, y, 0); }
};
} // namespace

// From a single 48 x 48 A, the 32 and 16 sizes are made, the set ends sorted tallest first with
// image 0 current, and the inspector then finds nothing to fix. The working display appears once
// for the completion and once for the sort.
TEST_F(Completing, MissingSizesAreResampledCopiesAndTheImagesEndSorted)
{
    AddTemplate("Alpha", {Square(48, 32), Square(32, 32), Square(16, 32)});
    Add('A', 48, 48, 32);
    Complete();
    EXPECT_EQ(Formats(), (std::vector<IconImageInfo>{{47, 47, 32, 0, 0}, {31, 31, 32, 0, 0}, {15, 15, 32, 0, 0}}));
    EXPECT_EQ(Color(1, 31, 31), NameColor('A'));
    EXPECT_EQ(Color(2, 15, 15), NameColor('A'));
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false, true, false})) << "the completion, then the sort";
    // The final range, 5, is the one the sort set.
    EXPECT_EQ(view.ProgressMax, 5) << "the sort's steps come last";
    EXPECT_EQ(ReportOn(state.Document, state.Templates, 0).Mode, FixMode::None);
}

// FindCloseIcon takes a maximum height and a depth. For 16 x 16 at 4 bits, with only 32-bit images
// present, it returns the tallest, A at index 1.
TEST_F(Completing, ALowerDepthIsCopiedFromTheBestImageAndReduced)
{
    AddTemplate("Old", {Square(16, 4)});
    Add('B', 16, 16, 32);
    Add('A', 48, 48, 32);
    Add('C', 32, 32, 32);
    EXPECT_EQ(FindCloseIcon(state.Document, 15, 4), 1) << "the highest image of the highest depth";
    // An orange outside the 16 colours, so the reduced copy has to carry a palette colour in its
    // place.
    state.Document.Pixel(1, 0, 0, 0) = RGB(250, 140, 20);
    Complete();
    ASSERT_EQ(state.Document.ImageCount(), 4);
    EXPECT_EQ(state.Document.Info(0).BitDepth, 4) << "sorted first";
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(Color(0, x, y), GetNearest16Color(Color(0, x, y))) << x << "," << y;
}

// For height 15 at 8 bits, A (16) is the first tall enough 8-bit image, and for 31 and 47, B (48)
// comes before C. For 63 the blank 256 x 256 is passed over and D, the 64 x 64 32-bit image, is
// chosen. D is also chosen for 4 bits, where no image exists, and for 255 at 32 bits although it
// is shorter.
TEST_F(Completing, TheSourceIsTheFirstTallEnoughImageOfTheDepth)
{
    Add('A', 16, 16, 8);
    Add('B', 48, 48, 8);
    Add('C', 32, 32, 8);
    AddBlank(256, 256, 8);
    Add('D', 64, 64, 32);
    const struct {
        int MaxY, Depth, Source;
    } cases[] = {{15, 8, 0}, {31, 8, 1}, {47, 8, 1}, {63, 8, 4}, {15, 4, 4}, {255, 32, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(FindCloseIcon(state.Document, c.MaxY, c.Depth), c.Source) << c.MaxY << " at " << c.Depth;
}

// FillBlanks gives the blank 32 x 32 a resampled copy of A and keeps its format. When every image
// is blank, completion still adds the missing 48 x 48, but all three images stay transparent.
TEST_F(Completing, BlanksAreFilledAndAllBlankStaysBlank)
{
    AddBlank(32, 32, 32);
    Add('A', 48, 48, 32);
    FillBlanks(state, view);
    EXPECT_EQ(Formats(), (std::vector<IconImageInfo>{{47, 47, 32, 0, 0}, {31, 31, 32, 0, 0}}));
    EXPECT_EQ(Color(1, 31, 31), NameColor('A'));

    SetUp();
    AddBlank(32, 32, 32);
    AddBlank(16, 16, 32);
    AddTemplate("Alpha", {Square(48, 32)});
    Complete();
    ASSERT_EQ(state.Document.ImageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Color(i), TransparentColor) << i;
}

// A compressed 256 x 256 is a format separate from the uncompressed A. The non-square entry yields
// an image 16 wide and 32 high, filled with A out to its far cell.
TEST_F(Completing, CompressionAndShapeAreFormatsOfTheirOwn)
{
    AddTemplate("Vista", {Square(256, 32, 1), {31, 15, 32, 0}});
    Add('A', 256, 256, 32);
    Complete();
    EXPECT_EQ(Formats(), (std::vector<IconImageInfo>{{255, 255, 32, 0, 0}, {255, 255, 32, 0, 1}, {31, 15, 32, 0, 0}}));
    EXPECT_EQ(Color(1, 255, 255), NameColor('A'));
    EXPECT_EQ(state.Document.Info(2).Width(), 16);
    EXPECT_EQ(state.Document.Info(2).Height(), 32);
    EXPECT_EQ(Color(2, 15, 31), NameColor('A'));
}

// The custom index only sorts and asks nothing. With 173 images, completion adds the first two
// missing sizes, 48 and 32, then stops at the 175-image limit with a single message. The sort then
// puts those two first.
TEST_F(Completing, CustomOnlySortsAndTheImageLimitStopsWithOneMessage)
{
    Add('A', 16, 16, 32);
    Add('B', 32, 32, 32);
    Complete(-1);
    EXPECT_EQ(Names(), "BA");
    EXPECT_TRUE(questions.Asked().empty());

    SetUp();
    for (int i = 0; i < 173; ++i)
        Add('A', 16, 16, 32);
    AddTemplate("Three", {Square(48, 32), Square(32, 32), Square(24, 32), Square(16, 32)});
    questions.AnswerMessageBox(AnswerOK);
    Complete();
    EXPECT_EQ(state.Document.ImageCount(), 175);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: You cannot add anymore icons."});
    EXPECT_EQ(state.Document.Info(0).MaxY, 47);
    EXPECT_EQ(state.Document.Info(1).MaxY, 31);
}

// Sort orders the pair. FillBlanks fills the added blank, so the next finding is the duplicate it
// makes of B. RemoveExtra asks first and returns true even when answered No, and ShowDuplicates
// shows one box. AddMissing adds the missing 16 x 16, while None and AllBlank have no fix and
// return false.
TEST_F(Completing, EachFixButtonRunsItsFix)
{
    AddTemplate("Alpha", {Square(32, 32), Square(16, 32)});
    Add('A', 16, 16, 32);
    Add('B', 32, 32, 32);
    EXPECT_TRUE(RunInspectorFix(state, view, questions, FixMode::Sort, 0));
    EXPECT_EQ(Names(), "BA");

    AddBlank(32, 32, 32);
    EXPECT_TRUE(RunInspectorFix(state, view, questions, FixMode::FillBlanks, 0));
    EXPECT_EQ(ReportOn(state.Document, state.Templates, 0).Mode, FixMode::ShowDuplicates) << "no blank left";

    Add('C', 48, 48, 32);
    questions.PressInMessageWindow(AnswerNo);
    EXPECT_TRUE(RunInspectorFix(state, view, questions, FixMode::RemoveExtra, 0));
    EXPECT_EQ(state.Document.ImageCount(), 4) << "answered No";
    questions.PressInMessageWindow(AnswerYes);
    RunInspectorFix(state, view, questions, FixMode::RemoveExtra, 0);
    EXPECT_EQ(state.Document.ImageCount(), 3);

    questions.AnswerMessageBox(AnswerOK);
    EXPECT_TRUE(RunInspectorFix(state, view, questions, FixMode::ShowDuplicates, 0));
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);

    state.Document.ClearImages();
    Add('A', 32, 32, 32);
    EXPECT_TRUE(RunInspectorFix(state, view, questions, FixMode::AddMissing, 0));
    EXPECT_EQ(state.Document.ImageCount(), 2);
    for (FixMode none : {FixMode::None, FixMode::AllBlank})
        EXPECT_FALSE(RunInspectorFix(state, view, questions, none, 0));
}
