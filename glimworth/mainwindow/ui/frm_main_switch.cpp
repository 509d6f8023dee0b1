#include <QAction>
#include <QMenu>

#include "glimworth/canvas/image_switch.h"
#include "glimworth/canvas/ui/colour_panel.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/language.h"

namespace glimworth {

// The image commands and the colour panel follow the current image's depth
// and the image count.
void frmMain::SwitchIcon()
{
    const DepthControls controls = ControlsForCurrentImage(state_.Document);
    for (const char* name : {"mnuDropShadow", "mnuSmooth"})
        Action(name)->setEnabled(controls.AlphaEnabled);
    Action("mnuDeleteIcon")->setEnabled(controls.DeleteEnabled);
    MainToolbarButton(13)->setEnabled(controls.DeleteEnabled);
    Action("mnuDeleteIconPopup")->setEnabled(controls.DeleteEnabled);
    const ReducedColors reduced = ReduceDrawingColors(state_.Document, state_.Sel.BatchMode, state_.Drawing);
    colourPanel_->ApplyDepthControls(controls, reduced);
}

// What each mode offers: icons, cursors (one image, a hotspot) and animated
// cursors (frames with delays, a sequence and a hotspot).
void frmMain::ModeChanged()
{
    const IconDocument& document = state_.Document;
    const bool icon = !document.CURMode && !document.ANIMode;
    const bool animated = document.ANIMode;

    Action("mnuInspector")->setVisible(icon);
    picIcons_->Strip()->SetDelayVisible(animated);
    // Readers record entries before the pixels (and so the true sizes of
    // PNG-stored images) are known; the mode switch that ends a read places
    // them again.
    ArrangeIconList();
    SetIconListCaption();
    for (int i = 0; i < document.ImageCount(); ++i)
        DrawIconEntry(i, false);
    DrawIconEntry(document.CurrentIcon, true);

    for (QAction* action : {MainToolbarButton(18), Action("mnuSeq"), MainToolbarButton(20), Action("mnuPreviewANI")})
        action->setVisible(animated);
    for (QAction* action : {MainToolbarButton(19), Action("mnuSetHotspot")})
        action->setVisible(!icon);
    Menu("mnuIcon")->setTitle(QString::fromStdString(icon ? GetLangString("Constants", "IconMenu", "&Icon")
                                                           : GetLangString("Constants", "CursorMenu", "&Cursor")));
    for (QAction* action : {Action("mnuAddIcon"), MainToolbarButton(12), Action("mnuAddIconPopup"),
                            Action("mnuDeleteIcon"), MainToolbarButton(13), Action("mnuDeleteIconPopup")})
        action->setVisible(!document.CURMode);
    for (const char* name : {"mnuSort", "mnuCheckIcon"})
        Action(name)->setVisible(icon);
    if (icon)
        MainToolbarButton(19)->setChecked(false); // an icon has no hotspot
    ApplyCanvasCursor();
    DoReports();
    RedrawIcon(state_.Sel.Selected, false);
}

} // namespace glimworth
