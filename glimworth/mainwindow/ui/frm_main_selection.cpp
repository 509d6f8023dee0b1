// The floating selection on the main window's canvas: its marquee and border,
// Select All and Clear Selection.
#include <QAction>

#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/selection/marquee_geometry.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/canvas/ui/selection_marquee.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

void frmMain::DrawSelection()
{
    if (!state_.Sel.Selected)
        return;
    RedrawIcon(true, false); // places the marquee
}

// The marquee and its border follow the selection: placed over it while one
// floats, hidden otherwise. A marquee held by the mouse stays, so that a
// Ctrl-drag's copy (a commit in the middle of the drag) keeps the drag going.
void frmMain::PlaceMarquee()
{
    if (!canvas_)
        return;
    const Selection& sel = state_.Sel;
    CanvasEditing& editing = *canvas_;
    for (MenuCommand command : {MenuCommand::mnuResize, MenuCommand::mnuRotateSelection})
        Action(command)->setEnabled(sel.Selected);
    if (sel.Selected) {
        const QRect place = MarqueeRect(sel.SelLeft, sel.SelTop, sel.SelMaxX, sel.SelMaxY, state_.Drawing.PixelSize);
        editing.imgSelection->setGeometry(place);
        editing.Border->setGeometry(place);
        editing.Border->setVisible(!editing.MarqueeHeld);
        editing.imgSelection->show();
        editing.Border->raise();
        editing.imgSelection->raise();
    } else if (!editing.MarqueeHeld) {
        editing.imgSelection->hide();
        editing.Border->hide();
    }
    TimerTick();
}

void frmMain::mnuSelectAllClick() { SelectAll(state_, *this, *this); }

void frmMain::mnuClearSelectionClick() { ClearSelection(state_, *this); }

} // namespace glimworth
