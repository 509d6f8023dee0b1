#include "glimworth/document/document_operations.h"
#include "glimworth/document/image_set/image_commands.h"
#include "glimworth/document/sequence_steps.h"

#include "image_set_fixture.h"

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

TEST_F(DeletingImages, AnIconKeepsItsSequenceText)
{
    ThreeImages();
    state.Document.DocProps.Sequence = "0,1,2,";
    ASSERT_TRUE(DeleteCurrentIcon(state, view, 1));
    EXPECT_EQ(state.Document.DocProps.Sequence, "0,1,2,");
}

TEST_F(DeletingImages, TheCommandAsksUnlessSwitchedOffAndMarksTheDocumentChanged)
{
    ThreeImages();
    state.Document.CurrentIcon = 1;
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

    SetUp();
    Add('A', 16, 16, 32);
    DeleteIconCommand(state, view, questions);
    EXPECT_EQ(Names(), "A");
    EXPECT_TRUE(state.Document.Saved) << "one image: the command does nothing";
}
