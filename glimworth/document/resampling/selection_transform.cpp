/*
 * Holds the steps shared by resizing and rotating the selection: the size limit, the refusal
 * message and the bookkeeping once a new buffer is in place.
 */
#include "glimworth/document/resampling/selection_transform.h"

#include "glimworth/document/edit_bracket.h"
#include "glimworth/document/imports/import_limits.h"
#include "glimworth/services/language.h"

namespace glimworth {

bool FitsSelectionBuffer(int64_t width, int64_t height) { return FitsImportBuffer(width, height); }

std::string SelectionTooLargeText()
{
    return GetLangString("Messages", "SelectionTooLarge",
                         "The selection would become too large.  It has been left as it was.");
}

void FinishSelectionTransform(EditorState& state, DocumentView& view)
{
    Selection& selection = state.Sel;
    // The 16-bit casts hold because a new buffer passes FitsSelectionBuffer before it replaces
    // SelPixels.
    selection.SelMaxX = static_cast<int16_t>(selection.SelPixels.MaxX());
    selection.SelMaxY = static_cast<int16_t>(selection.SelPixels.MaxY());
    if (!selection.BatchMode)
        ReapplyCurrentDepth(state, view);
    if (selection.Selected)
        view.DrawSelection();
}

} // namespace glimworth
