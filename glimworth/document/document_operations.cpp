/*
 * Structural edits that delegate to IconDocument and then tell the view what to refresh. AddIcon
 * relays the whole list unless a reader is bulk loading. RecordIcon builds only the new entry.
 * DeleteCurrentIcon clamps the index and, in animated-cursor mode, rewrites the step order through
 * SequenceWithoutFrame. Each mode switch sets both flags together, so cursor and animated modes
 * are never on at once.
 */
#include "glimworth/document/document_operations.h"

#include <algorithm>

#include "glimworth/document/sequence_steps.h"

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
    // The old current entry is drawn without its highlight before the new image takes over as
    // current.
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

bool DeleteCurrentIcon(EditorState& state, DocumentView& view, int index)
{
    IconDocument& document = state.Document;
    if (index < 0 || document.LastIcon < 1)
        return false;
    // An index past the end removes the last image; for example, index 7 with LastIcon 3 removes
    // image 3.
    const int removed = std::min<int>(index, document.LastIcon);
    document.DeleteImage(removed);
    if (document.ANIMode) {
        DocumentProperties& properties = document.DocProps;
        properties.Sequence = SequenceWithoutFrame(properties.Sequence, removed);
        // Removing the only frame a custom order used leaves it empty, which then counts as no
        // custom order.
        if (properties.Sequence.empty())
            document.HasSequence = false;
    }
    view.ImagesChanged(false);
    return true;
}

void SwitchICOMode(EditorState& state, DocumentView& view) { SetMode(state, view, false, false); }
void SwitchCURMode(EditorState& state, DocumentView& view) { SetMode(state, view, true, false); }
void SwitchANIMode(EditorState& state, DocumentView& view) { SetMode(state, view, false, true); }

} // namespace glimworth
