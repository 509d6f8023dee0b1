/*
 * Floats the buffer's new picture at the image's origin under the Select tool and marks it
 * selected. It then converts it to the current image's depth through the icon conversion routines,
 * and draws it.
 */
#include "glimworth/canvas/selection/float_picture.h"

#include "glimworth/canvas/tools/choose_tool.h"
#include "glimworth/document/icon_conversions.h"

namespace glimworth {

namespace {
void ReduceToCurrentDepth(EditorState& state, DocumentView& view)
{
    const IconDocument& document = state.Document;
    // Depth 24 is reduced like 8; depth 32 and any other depth leave the buffer as it is.
    switch (document.Info(document.CurrentIcon).BitDepth) {
    case 1: ConvertIconToMonochrome(state, view, false); break;
    case 4: ConvertIconTo16Colors(state, view, false); break;
    case 8:
    case 24: ConvertIconTo256Colors(state, view, false); break;
    default: break;
    }
}
} // namespace

void FloatPictureOverImage(EditorState& state, DocumentView& view, CanvasView& canvas)
{
    Selection& sel = state.Sel;
    sel.SelLeft = 0;
    sel.SelTop = 0;
    ChooseTool(state, view, canvas, Tool::Select);
    sel.Selected = true;
    ReduceToCurrentDepth(state, view);
    view.DrawSelection();
}

} // namespace glimworth
