/*
 * Switches tools, committing any floating selection first. The Text tool is replaced by Select or
 * Pencil, depending on whether its dialog placed text.
 */
#include "glimworth/canvas/tools/choose_tool.h"

#include "glimworth/document/commit_selection.h"

namespace glimworth {

namespace {
void MakeCurrent(EditorState& state, CanvasView& canvas, Tool tool)
{
    state.Drawing.ToolIndex = static_cast<int16_t>(tool);
    canvas.ToolChanged(tool);
}
} // namespace

void ChooseTool(EditorState& state, DocumentView& view, CanvasView& canvas, Tool tool)
{
    SetSelection(state, view);
    if (tool != Tool::Text) {
        MakeCurrent(state, canvas, tool);
        return;
    }
    if (!canvas.ShowTextDialog()) {
        MakeCurrent(state, canvas, Tool::Pencil);
        return;
    }
    MakeCurrent(state, canvas, Tool::Select);
    // The placed text floats: Selected is set and the marquee drawn.
    state.Sel.Selected = true;
    view.DrawSelection();
}

} // namespace glimworth
