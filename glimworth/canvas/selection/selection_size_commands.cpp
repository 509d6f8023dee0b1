/*
 * Runs the resize and rotate transforms on the floating selection. Their parameters come from
 * state that the dialogs filled, and a false result from either transform becomes the same
 * too-large message.
 */
#include "glimworth/canvas/selection/selection_size_commands.h"

#include "glimworth/canvas/view_progress_bar.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/document/resampling/rotate_selection.h"
#include "glimworth/document/resampling/selection_transform.h"

namespace glimworth {

namespace {

// This is the top of the progress bar's range, handed to ResizeSelection along with the bar.
constexpr double WorkingBarMaximum = 100;

void TellTooLarge(Questions& questions)
{
    questions.MessageBox({SelectionTooLargeText(), MessageButtons::OK, MessageIcon::Exclamation});
}

} // namespace

void ResizeSelectionCommand(EditorState& state, DocumentView& view, Questions& questions)
{
    const FormatRequest& format = state.Format;
    if (!state.Sel.Selected || format.NewMaxX == -1)
        return;
    // Working is switched off whether the resize succeeded or not, before any message box appears.
    view.ShowWorking(true);
    ViewProgressBar bar(view, WorkingBarMaximum);
    const bool resized = ResizeSelection(state, view, format.NewMaxX, format.NewMaxY, &bar, bar.Maximum(), false);
    view.ShowWorking(false);
    if (!resized)
        TellTooLarge(questions);
    // The selection is redrawn in both cases; after a refusal it shows unchanged.
    view.DrawSelection();
}

void RotateSelectionCommand(EditorState& state, DocumentView& view, Questions& questions)
{
    const double angle = state.Dialogs.RotateAngle;
    // Nothing happens without a floating selection or with the NoRotation value.
    if (!state.Sel.Selected || angle == DialogResults::NoRotation)
        return;
    if (!RotateSelection(state, view, angle))
        TellTooLarge(questions);
}

} // namespace glimworth
