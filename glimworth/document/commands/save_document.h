#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The number the save log records when the user cancels the file dialog.
inline constexpr int DialogCancelledError = 32755;

// Save (saveAs false: a bound document is written to its own file without a
// dialog) and Save As (always the dialog). Asks the questions that can stop
// a save (among them, once, before a cursor file of several images that
// opened as its first image is replaced), writes by the target's extension
// (.ani an animated cursor, .cur a cursor, anything else an icon), and after
// a good write binds the document to the target, marks it saved and puts the
// path at the top of the recent-file list. For an animated cursor or a
// cursor an adapted copy is written, and the document takes that form only
// after a good write. Every step leaves a line in the save log. True only
// after a good write.
bool SaveDocument(EditorState& state, DocumentView& view, Questions& questions, bool saveAs);

} // namespace glimworth
