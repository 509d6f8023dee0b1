/*
 * Tests pushing the current image onto the others. Each target keeps its size, depth, compression
 * and delay and receives the current image resized and reduced to its depth. Targets are images
 * named Z, so Replaced tells a pushed image from an untouched one by its corner colour. The
 * command first asks CopyChanges, and may then warn with CopySize or CopyFormat. The constants
 * hold the transcript line expected for each question.
 */
#include "glimworth/document/image_set/push_image.h"
#include "glimworth/services/colour_procedures.h"

#include "document/icon_fixtures.h"
#include "image_set_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
constexpr const char* CopyChanges = "message window CopyChanges: This action will replace existing icons with the "
                                    "current icon.  This action cannot be undone.  Continue?";
constexpr const char* CopyFormat = "message window CopyFormat: Your current icon has a low color depth.  To achieve "
                                   "optimal quality, use this action on the highest color depth icon.  Continue?";
constexpr const char* CopySize = "message window CopySize: Your current icon is not the largest size in this format.  "
                                 "To achieve optimal quality, use this action on the largest icon.  Continue?";

struct Pushing : ImageSetFixture {
    // Every visible cell of an image is a colour the depth holds, and opaque.
    void ExpectWithinDepth(int image)
    {
        const IconImageInfo& info = state.Document.Info(image);
        for (int y = 0; y <= info.MaxY; ++y)
            for (int x = 0; x <= info.MaxX; ++x) {
                const int32_t color = state.Document.Pixel(image, x, y, PixelSlab::ColourPlane);
                EXPECT_EQ(state.Document.Pixel(image, x, y, PixelSlab::TransparencyPlane), 0) << image;
                // Special colours such as transparent and inverse are exempt from the palette
                // check.
                if (info.BitDepth == 4 && !IsSpecialColor(color)) {
                    ASSERT_EQ(color, GetNearest16Color(color)) << image << " at " << x << "," << y;
                }
            }
    }
    // Only the top-left cell is compared, which any Z image filled by Add holds.
    bool Replaced(int image) const { return state.Document.Pixel(image, 0, 0, 0) != NameColor('Z'); }
    // Queues count Yes answers, one for each message window the command is expected to open.
    void AnswerAll(int count)
    {
        for (int i = 0; i < count; ++i)
            questions.PressInMessageWindow(AnswerYes);
    }
};
} // namespace

// One Yes to CopyChanges lets a push to All from the 48 x 48 32-bit pattern replace all three Z
// images. No size or depth warning follows.
TEST_F(Pushing, EachTargetKeepsItsFormatAndGetsTheMasterShrunkAndReduced)
{
    AddPatternImage(state.Document, 48, 48, 32, 0, 5);
    Add('Z', 32, 32, 8, 1);
    Add('Z', 16, 16, 4);
    Add('Z', 24, 24, 24);
    state.Document.CurrentIcon = 0;
    state.Document.Saved = true;
    // A copy of the master's pixels, used afterwards to show the push only read them.
    const PixelSlab master = state.Document.IconPixels[0];
    AnswerAll(1);
    PushCurrentIcon(state, view, questions, PushTargets::All);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{CopyChanges});
    for (int image : {1, 2, 3}) {
        EXPECT_TRUE(Replaced(image)) << image;
        ExpectWithinDepth(image);
        EXPECT_EQ(state.Document.Info(image).Rate, 'Z') << "the delay stays";
    }
    EXPECT_EQ(state.Document.Info(1), (IconImageInfo{31, 31, 8, 'Z', 1})) << "size, depth and compression stay";
    EXPECT_EQ(state.Document.Info(2).BitDepth, 4);
    EXPECT_EQ(state.Document.IconPixels[0], master) << "the master is only read";
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(view.DrawnEntries.back(), std::make_pair(0, true)) << "the current entry stays highlighted";
}

// The document holds A at 48 x 48 x 32, B at 32 x 32 x 32 and C at 48 x 48 x 8. In these cases a
// push from B warns CopySize for All and SameFormat, and a push from C warns CopyFormat for All
// and SameSize. Every question but the last is answered Yes, and the closing No cancels the push.
TEST_F(Pushing, TheWarningsOfEachCommand)
{
    const struct {
        PushTargets Targets;
        int Current;
        std::vector<std::string> Asked;
    } cases[] = {
        {PushTargets::All, 1, {CopyChanges, CopySize}},        // 32 x 32 beside a 48 x 48 of its depth
        {PushTargets::SameFormat, 1, {CopyChanges, CopySize}},
        {PushTargets::SameSize, 1, {CopyChanges}},
        {PushTargets::All, 2, {CopyChanges, CopyFormat}},      // 8 bits beside 32-bit images
        {PushTargets::SameSize, 2, {CopyChanges, CopyFormat}},
        {PushTargets::SameFormat, 2, {CopyChanges}},
    };
    for (const auto& c : cases) {
        SetUp();
        // A fresh ScriptedQuestions empties the transcript, which SetUp leaves alone.
        questions = ScriptedQuestions();
        Add('A', 48, 48, 32);
        Add('B', 32, 32, 32);
        Add('C', 48, 48, 8);
        state.Document.CurrentIcon = static_cast<int16_t>(c.Current);
        AnswerAll(static_cast<int>(c.Asked.size()) - 1);
        questions.PressInMessageWindow(AnswerNo);
        PushCurrentIcon(state, view, questions, c.Targets);
        EXPECT_EQ(questions.Transcript(), c.Asked) << static_cast<int>(c.Targets) << " from " << c.Current;
        EXPECT_EQ(Names(), "ABC") << "No changes nothing";
    }
}

// With CopyChanges switched off no question is asked. SameSize from the 32 x 32 A finds no other
// 32 x 32 image. From the 16 x 16 Z it passes over the 16 x 32 one, so nothing is replaced.
TEST_F(Pushing, SwitchedOffQuestionsAndTargetsThatDoNotQualify)
{
    Add('A', 32, 32, 32);
    Add('Z', 16, 16, 32);
    Add('Z', 16, 32, 32);
    SwitchOff("CopyChanges");
    PushCurrentIcon(state, view, questions, PushTargets::SameSize);
    EXPECT_TRUE(questions.Asked().empty());
    EXPECT_FALSE(Replaced(1));
    EXPECT_FALSE(Replaced(2)) << "16 wide but 32 high is another size";

    state.Document.CurrentIcon = 1;
    PushCurrentIcon(state, view, questions, PushTargets::SameSize);
    EXPECT_FALSE(Replaced(2));
    state.Document.CurrentIcon = 0;
    // A push to All then replaces both other images. The 16 x 32 target receives A over its whole
    // area, down to its bottom-right cell.
    SwitchOff("CopySize");
    PushCurrentIcon(state, view, questions, PushTargets::All);
    EXPECT_TRUE(Replaced(1));
    EXPECT_EQ(state.Document.Pixel(2, 15, 31, 0), NameColor('A')) << "a non-square target is filled whole";
}

TEST_F(Pushing, AFloatingSelectionIsPartOfWhatIsPushed)
{
    Add('A', 16, 16, 32);
    Add('Z', 16, 16, 32);
    state.Document.CurrentIcon = 0;
    // ResizeBuffer takes maxima: 15 gives the 16 x 16 buffer filled below.
    state.Sel.ResizeBuffer(15, 15);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            state.Sel.SelPixels.at(x, y, 0) = NameColor('S');
    // A floating selection of colour S lies over A, and the push is expected to clear the
    // selection and carry S, not A, to the target.
    state.Sel.Selected = true;
    SwitchOff("CopyChanges");
    PushCurrentIcon(state, view, questions, PushTargets::All);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(1, 8, 8, 0), NameColor('S'));
}

// A master one pixel wide still fills a 16 x 16 target to its far corner, and an 8 x 1 target to
// its last cell.
TEST_F(Pushing, AOnePixelMasterIsStretched)
{
    Add('A', 1, 16, 32);
    Add('Z', 16, 16, 32);
    Add('Z', 8, 1, 32);
    state.Document.CurrentIcon = 0;
    SwitchOff("CopyChanges");
    SwitchOff("CopySize");
    PushCurrentIcon(state, view, questions, PushTargets::All);
    EXPECT_EQ(state.Document.Pixel(1, 15, 15, 0), NameColor('A'));
    EXPECT_EQ(state.Document.Pixel(2, 7, 0, 0), NameColor('A'));
}
