#include "glimworth/canvas/undo_repeat.h"

#include "glimworth/document/commit_selection.h"

namespace glimworth {

namespace {
// Puts the newest snapshot of one stack in the image's place; the image it
// replaces goes onto the other stack first, so neither step is lost. A step
// either way leaves the document changed.
void TakeBack(EditorState& state, DocumentView& view, SnapshotStack& from, SnapshotStack& to)
{
    IconDocument& document = state.Document;
    if (from.Empty() || !document.HasImage(document.CurrentIcon))
        return;
    SetSelection(state, view);
    PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    to.Push(image, info.MaxX, info.MaxY);
    from.Pop(image, info.MaxX, info.MaxY);
    document.Saved = false;
    view.RedrawIcon(false, false);
    view.UndoRepeatChanged();
}
} // namespace

void Undo(EditorState& state, DocumentView& view) { TakeBack(state, view, state.Undo.Undo, state.Undo.Repeat); }

void Repeat(EditorState& state, DocumentView& view) { TakeBack(state, view, state.Undo.Repeat, state.Undo.Undo); }

} // namespace glimworth
