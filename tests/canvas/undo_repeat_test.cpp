/*
 * Tests the Undo and Repeat stacks with edits bracketed by SelStart and SelEnd. Each edit stamps
 * its number into cell (0, 0), so Mark tells which image state is current. Undo moves the current
 * state onto the Repeat stack and Repeat moves it back onto Undo, and in these tests both clear
 * the document's Saved flag.
 */
#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/undo_repeat.h"
#include "glimworth/document/edit_bracket.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct UndoFixture : CanvasFixture {
    // An edit of the whole image that marks cell (0, 0) with its number.
    void Edit(int number)
    {
        // The edit counts only if SelStart opens the bracket. SelEnd then commits the buffer into
        // the image, making a step that Undo can take back.
        ASSERT_TRUE(SelStart(state, view));
        state.Sel.SelPixels.at(0, 0, 0) = number;
        SelEnd(state, view);
    }
    int Mark() { return Color(0, 0); }
};
} // namespace

TEST_F(UndoFixture, TwentyOneEditsLeaveTwentyUndos)
{
    Image(4, 4, 32, 0);
    // The 21st edit pushes out the oldest of the 20 undo states.
    for (int edit = 1; edit <= 21; ++edit)
        Edit(edit);
    for (int expected = 20; expected >= 1; --expected) {
        Undo(state, view);
        EXPECT_EQ(Mark(), expected);
    }
    EXPECT_TRUE(state.Undo.Undo.Empty()) << "the state before edit 1 is gone";
    // With the stack empty, Undo does nothing and the mark stays 1.
    Undo(state, view);
    EXPECT_EQ(Mark(), 1);
    // Level is one less than the count: 20 stacked states read 19, and the single state in the
    // next test reads 0.
    EXPECT_EQ(state.Undo.Repeat.Level(), 19);
    for (int expected = 2; expected <= 21; ++expected) {
        Repeat(state, view);
        EXPECT_EQ(Mark(), expected);
    }
}

TEST_F(UndoFixture, EditUndoRepeatAndTheSavedState)
{
    Image(4, 4, 32, 0);
    Edit(5);
    state.Document.Saved = true;
    Undo(state, view);
    EXPECT_EQ(Mark(), 0);
    EXPECT_FALSE(state.Document.Saved) << "the undone image differs from the saved one";
    EXPECT_EQ(state.Undo.Repeat.Level(), 0);

    state.Document.Saved = true;
    Repeat(state, view);
    EXPECT_EQ(Mark(), 5);
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "the Repeat pushed the state it replaced";
    EXPECT_TRUE(state.Undo.Repeat.Empty());
}

TEST_F(UndoFixture, AnEffectAfterUndoKeepsRepeat)
{
    Image(4, 4, 32, 0);
    Edit(1);
    Undo(state, view);
    // A new edit after Undo leaves the Repeat stack as it was.
    Edit(2);
    EXPECT_EQ(state.Undo.Repeat.Level(), 0);
    Repeat(state, view);
    EXPECT_EQ(Mark(), 1);
    Undo(state, view);
    // Repeat brought back edit 1's image, and undoing it returns to edit 2's image.
    EXPECT_EQ(Mark(), 2) << "the effect's result is one Undo away";
}

TEST_F(UndoFixture, UndoWhileASelectionFloatsUndoesItsCommit)
{
    Image(4, 4, 32, 0);
    Edit(1);
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, 0) = Red;
    state.Sel.Selected = true;
    // Undo first commits the floating selection and then undoes that commit, dropping the
    // selection.
    Undo(state, view);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(Mark(), 1) << "the image before the commit";
    Repeat(state, view);
    EXPECT_EQ(Mark(), Red) << "the committed result";
}

TEST_F(UndoFixture, EmptyStacksDoNothing)
{
    Image(4, 4, 32, 0);
    state.Sel.Selected = true; // a disabled Undo commits nothing either
    Undo(state, view);
    Repeat(state, view);
    EXPECT_TRUE(state.Sel.Selected);
    EXPECT_TRUE(state.Document.Saved);
    // No redraws shows that neither call reached the image.
    EXPECT_EQ(view.Redraws, 0);
}
