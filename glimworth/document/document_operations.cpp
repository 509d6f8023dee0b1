#include "glimworth/document/document_operations.h"

namespace glimworth {

namespace {
void SetMode(EditorState& state, DocumentView& view, bool cursor, bool animated)
{
    state.Document.CURMode = cursor;
    state.Document.ANIMode = animated;
    view.ModeChanged();
}
} // namespace

bool AddIcon(EditorState& state, DocumentView& view, int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed,
             bool bulkLoad)
{
    IconDocument& document = state.Document;
    if (document.HasImage(document.CurrentIcon))
        view.DrawIconEntry(document.CurrentIcon, false);
    if (!document.AddImage(maxX, maxY, bitDepth, compressed))
        return false;
    view.BuildIconList(true);
    if (!bulkLoad)
        view.ImagesChanged(true);
    return true;
}

bool RecordIcon(EditorState& state, DocumentView& view, int16_t maxX, int16_t maxY, int16_t bitDepth)
{
    if (!state.Document.AddImage(maxX, maxY, bitDepth, 0, false))
        return false;
    view.BuildIconList(false);
    return true;
}

void DeleteCurrentIcon(EditorState& state, DocumentView& view, int index)
{
    if (index < 0)
        return;
    state.Document.DeleteImage(index);
    view.ImagesChanged(false);
}

void SwitchICOMode(EditorState& state, DocumentView& view) { SetMode(state, view, false, false); }
void SwitchCURMode(EditorState& state, DocumentView& view) { SetMode(state, view, true, false); }
void SwitchANIMode(EditorState& state, DocumentView& view) { SetMode(state, view, false, true); }

} // namespace glimworth
