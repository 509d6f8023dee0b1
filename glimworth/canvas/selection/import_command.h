#pragma once
#include "glimworth/canvas/canvas_view.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// File > Import: a floating selection is committed first; the picture the
// user picks comes in behind the progress window and floats over the current
// image's top-left corner, brought within the image's depth, with the Select
// tool current. The image itself changes only when the selection is
// committed. A cancelled dialog or a picture that cannot be read changes
// nothing more (the importer shows its own messages). progressBar: the
// progress window's bar.
void ImportImageCommand(EditorState& state, DocumentView& view, CanvasView& canvas, Questions& questions,
                        ProgressBarControl* progressBar);

} // namespace glimworth
