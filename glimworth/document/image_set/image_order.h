#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Moving images within the document and sorting them into the standard
// order of icon files (see StandardOrder).

// Moves image from to position to; the images between shift by one place.
// An image travels whole: its slab (moved, never copied) and its record,
// delay and compression flag included. The document counts as changed, also
// when from equals to. Every entry is redrawn; unless bulkUpdate, the moved
// image becomes current and its entry is drawn highlighted. Indexes outside
// the document do nothing.
void RepositionIcon(EditorState& state, DocumentView& view, int from, int to, bool bulkUpdate);

// With checkOnly, whether the images already stand in the standard order;
// nothing moves and nothing is shown. Otherwise sorts them behind the
// progress window (the document counts as changed), selects the first image
// and scrolls the list to its top; true.
bool SortIcons(EditorState& state, DocumentView& view, bool checkOnly);

// The Sort Icons command: sorts and confirms.
void SortIconsCommand(EditorState& state, DocumentView& view, Questions& questions);

} // namespace glimworth
