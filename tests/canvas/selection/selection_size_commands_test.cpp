/*
 * Tests the commands that resize and rotate a floating selection, each reading its target from
 * EditorState. The resize runs under a progress window, and both commands redraw the selection.
 * Neither takes an undo snapshot nor marks the document changed. Every test starts from a 64 x 8
 * buffer of distinct cells floating at (5, 6) over a 32 x 32 image. The tests check cancellation,
 * refusal of results that are too large, and that nothing runs without a float.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/selection/selection_size_commands.h"
#include "glimworth/document/resampling/selection_transform.h"
#include "support/recording_view.h"
#include "support/scripted_questions.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class SelectionSizeCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Document.ClearImages();
        state.Document.AddImage(31, 31, 32, 0);
        // MakeBuffer takes counts, so this buffer has SelMaxX 63 and SelMaxY 7. Distinct gives
        // each cell its own colour, so moved cells can be traced.
        Float(MakeBuffer(64, 8, [](int x, int y) { return Cell{Distinct(x, y), 0}; }));
    }
    void Float(const PixelBuffer& buffer)
    {
        state.Sel.SelPixels = buffer;
        state.Sel.SelMaxX = static_cast<int16_t>(buffer.MaxX());
        state.Sel.SelMaxY = static_cast<int16_t>(buffer.MaxY());
        state.Sel.SelLeft = 5;
        state.Sel.SelTop = 6;
        state.Sel.Selected = true;
        // Marked saved, so a test can tell whether a command changed the document.
        state.Document.Saved = true;
    }
    void ExpectNoUndoNorChange()
    {
        EXPECT_TRUE(state.Undo.Undo.Empty());
        EXPECT_TRUE(state.Document.Saved);
    }

    EditorState state;
    RecordingView view;
    ScriptedQuestions questions;
};

} // namespace

TEST_F(SelectionSizeCommands, ResizeCancelledChangesNothing)
{
    const PixelBuffer before = state.Sel.SelPixels;
    // A NewMaxX of -1 is the cancelled case: nothing is resized, shown or redrawn.
    state.Format.NewMaxX = -1;
    ResizeSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelPixels, before);
    EXPECT_TRUE(view.WorkingShown.empty());
    EXPECT_EQ(view.SelectionDraws, 0);
}

TEST_F(SelectionSizeCommands, ResizeRunsUnderTheProgressWindowAndRedraws)
{
    state.Format.NewMaxX = 31;
    state.Format.NewMaxY = 3;
    ResizeSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelMaxX, 31);
    EXPECT_EQ(state.Sel.SelMaxY, 3);
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false}));
    // The progress runs to 100, and events are pumped while it works.
    EXPECT_EQ(view.ProgressMax, 100);
    EXPECT_GT(view.EventPumps, 0);
    EXPECT_GE(view.SelectionDraws, 1);
    ExpectNoUndoNorChange();
}

TEST_F(SelectionSizeCommands, ATooLargeResultIsRefusedWithAMessage)
{
    const PixelBuffer before = state.Sel.SelPixels;
    // Maximums of 32766 mean 32767 cells a side, which is refused, so the buffer and its size stay
    // as they were.
    state.Format.NewMaxX = 32766;
    state.Format.NewMaxY = 32766;
    questions.AnswerMessageBox(AnswerOK);
    ResizeSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelPixels, before);
    EXPECT_EQ(state.Sel.SelMaxX, 63);
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: " + SelectionTooLargeText()}));
    // The working window closes before the message box appears.
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false})) << "closed before the message";

    Float(MakeBuffer(32767, 1, [](int, int) { return Cell{0, 0}; }));
    questions.AnswerMessageBox(AnswerOK);
    state.Dialogs.RotateAngle = 45;
    // A 45-degree turn of a 32767 x 1 strip is refused the same way, making the second question.
    RotateSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelMaxX, 32766);
    EXPECT_EQ(questions.Asked().size(), 2u);
}

TEST_F(SelectionSizeCommands, RotateByAQuarterIsExactAndNoRotationDoesNothing)
{
    const PixelBuffer before = state.Sel.SelPixels;
    state.Dialogs.RotateAngle = DialogResults::NoRotation;
    RotateSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelPixels, before);

    state.Dialogs.RotateAngle = 90;
    RotateSelectionCommand(state, view, questions);
    // Counter-clockwise on the screen: the right end comes to the top.
    EXPECT_TRUE(TakesEveryCellFrom(state.Sel.SelPixels, 8, 64, before, [](int x, int y) { return std::pair{63 - y, x}; }));
    EXPECT_EQ(state.Sel.SelMaxX, 7);
    EXPECT_EQ(state.Sel.SelMaxY, 63);
    // The corner stays at (5, 6) while the size swaps to 8 x 64.
    EXPECT_EQ(state.Sel.SelLeft, 5);
    EXPECT_EQ(view.SelectionDraws, 1);
    ExpectNoUndoNorChange();
}

TEST_F(SelectionSizeCommands, WithoutAFloatingSelectionNeitherRuns)
{
    state.Sel.Selected = false;
    const PixelBuffer before = state.Sel.SelPixels;
    state.Format.NewMaxX = 10;
    state.Format.NewMaxY = 10;
    ResizeSelectionCommand(state, view, questions);
    state.Dialogs.RotateAngle = 45;
    RotateSelectionCommand(state, view, questions);
    EXPECT_EQ(state.Sel.SelPixels, before);
}
