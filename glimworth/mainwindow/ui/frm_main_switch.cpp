#include <QAction>
#include <QMenu>

#include "glimworth/canvas/colours/image_switch.h"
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
    for (MenuCommand command : {MenuCommand::mnuDropShadow, MenuCommand::mnuSmooth})
        Action(command)->setEnabled(controls.AlphaEnabled);
    Action(MenuCommand::mnuDeleteIcon)->setEnabled(controls.DeleteEnabled);
    MainToolbarButton(MainButton::DeleteIcon)->setEnabled(controls.DeleteEnabled);
    Action(MenuCommand::mnuDeleteIconPopup)->setEnabled(controls.DeleteEnabled);
    colourPanel_->ApplyDepthControls(controls);
}

// What each mode offers: icons, cursors (one image, a hotspot) and animated
// cursors (frames with delays, a sequence and a hotspot).
void frmMain::ModeChanged()
{
    const IconDocument& document = state_.Document;
    const bool icon = !document.CURMode && !document.ANIMode;
    const bool animated = document.ANIMode;

    Action(MenuCommand::mnuInspector)->setVisible(icon);
    picIcons_->Strip()->SetDelayVisible(animated);
    // Readers record entries before the pixels (and so the true sizes of
    // PNG-stored images) are known; the mode switch that ends a read places
    // them again.
    ArrangeIconList();
    SetIconListCaption();
    for (int i = 0; i < document.ImageCount(); ++i)
        DrawIconEntry(i, false);
    DrawIconEntry(document.CurrentIcon, true);

    for (QAction* action : {MainToolbarButton(MainButton::Sequence), Action(MenuCommand::mnuSeq),
                            MainToolbarButton(MainButton::PreviewANI), Action(MenuCommand::mnuPreviewANI)})
        action->setVisible(animated);
    for (QAction* action : {MainToolbarButton(MainButton::Hotspot), Action(MenuCommand::mnuSetHotspot)})
        action->setVisible(!icon);
    Menu(MainMenu::mnuIcon)->setTitle(QString::fromStdString(
        icon ? GetLangString("Constants", "IconMenu", "&Icon") : GetLangString("Constants", "CursorMenu", "&Cursor")));
    for (QAction* action : {Action(MenuCommand::mnuAddIcon), MainToolbarButton(MainButton::AddIcon),
                            Action(MenuCommand::mnuAddIconPopup), Action(MenuCommand::mnuDeleteIcon),
                            MainToolbarButton(MainButton::DeleteIcon), Action(MenuCommand::mnuDeleteIconPopup)})
        action->setVisible(!document.CURMode);
    for (MenuCommand command : {MenuCommand::mnuSort, MenuCommand::mnuCheckIcon})
        Action(command)->setVisible(icon);
    if (icon)
        MainToolbarButton(MainButton::Hotspot)->setChecked(false); // an icon has no hotspot
    ApplyCanvasCursor();
    DoReports();
    RedrawIcon(state_.Sel.Selected, false);
}

} // namespace glimworth
