#pragma once
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/canvas/tools/tool.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Makes a tool current, as a click on its toolbar button does: a floating
// selection is committed first. The Text tool does not stay current: its
// dialog runs, and the Select tool follows when the text was placed as a
// floating selection, the Pencil when the dialog was cancelled.
void ChooseTool(EditorState& state, DocumentView& view, CanvasView& canvas, Tool tool);

} // namespace glimworth
