#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>

#include "glimworth/document/image_set/image_commands.h"
#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set/push_image.h"
#include "glimworth/document/image_set/template_completion.h"
#include "glimworth/mainwindow/ui/working_bar.h"
#include "glimworth/mainwindow/ui/event_hook.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

// Everything this window adds to the controls and menus that BuildControls
// and BuildMenus made: pictures, the inspector, the status panels, and the
// commands of the Image menu, the toolbar, the keys and the launchers.
void frmMain::ConnectImageCommands()
{
    BuildToolbarPictures();
    BuildStatusPanels();
    BuildInspector();
    ConnectMainToolbar();
    ConnectKeys();
    ConnectLaunchers();
    ConnectListAndPreviewPresses();

    ConnectHandlers({
        {MenuCommand::mnuAddIcon, &frmMain::mnuAddIconClick},
        {MenuCommand::mnuDeleteIcon, &frmMain::mnuDeleteIconClick},
        {MenuCommand::mnuAttributes, &frmMain::mnuAttributesClick},
        {MenuCommand::mnuSort, &frmMain::mnuSortClick},
        {MenuCommand::mnuCheckIcon, &frmMain::mnuCheckIconClick},
        {MenuCommand::mnuCopyAll, &frmMain::mnuCopyAllClick},
        {MenuCommand::mnuCopySize, &frmMain::mnuCopySizeClick},
        {MenuCommand::mnuCopyFormat, &frmMain::mnuCopyFormatClick},
        {MenuCommand::mnuInspector, &frmMain::mnuInspectorClick},
        {MenuCommand::mnuExportCurrent, &frmMain::mnuExportCurrentClick},
        {MenuCommand::mnuExport, &frmMain::mnuExportClick},
        {MenuCommand::mnuImportImage, &frmMain::mnuImportImageClick},
        {MenuCommand::mnuSetHotspot, &frmMain::mnuSetHotspotClick},
    });
    // Each pop-up entry runs its menu command.
    const std::pair<MenuCommand, MenuCommand> popups[] = {
        {MenuCommand::mnuAddIconPopup, MenuCommand::mnuAddIcon},
        {MenuCommand::mnuDeleteIconPopup, MenuCommand::mnuDeleteIcon},
        {MenuCommand::mnuAttributesPopup, MenuCommand::mnuAttributes},
        {MenuCommand::mnuIconListPopupAddIcon, MenuCommand::mnuAddIcon}};
    for (const auto& [popup, command] : popups)
        connect(Action(popup), &QAction::triggered, Action(command), &QAction::trigger);
}

// Add Icon and Attributes resample with the progress window's bar, without
// showing the window.
void frmMain::mnuAddIconClick()
{
    if (!CommandsReady())
        return;
    WorkingBar bar(Working());
    AddIconCommand(state_, *this, *questions_, &bar);
}

void frmMain::mnuAttributesClick()
{
    if (!CommandsReady())
        return;
    WorkingBar bar(Working());
    AttributesCommand(state_, *this, *questions_, &bar);
}

void frmMain::mnuCheckIconClick()
{
    if (CommandsReady())
        AddMissingIconSizes(state_, *this, *questions_, currentTemplate_);
}

void frmMain::mnuCopyAllClick()
{
    if (CommandsReady())
        PushCurrentIcon(state_, *this, *questions_, PushTargets::All);
}

void frmMain::mnuCopySizeClick()
{
    if (CommandsReady())
        PushCurrentIcon(state_, *this, *questions_, PushTargets::SameSize);
}

void frmMain::mnuCopyFormatClick()
{
    if (CommandsReady())
        PushCurrentIcon(state_, *this, *questions_, PushTargets::SameFormat);
}

void frmMain::mnuDeleteIconClick()
{
    if (CommandsReady())
        DeleteIconCommand(state_, *this, *questions_);
}

void frmMain::mnuSortClick()
{
    if (CommandsReady())
        SortIconsCommand(state_, *this, *questions_);
}

// A right press on the image list's free area offers Add Icon, except for a
// cursor (one image); a right press or a double click beside the preview
// acts as one on the preview does.
void frmMain::ConnectListAndPreviewPresses()
{
    OnEvent(picIcons_, QEvent::MouseButtonPress, [this](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !state_.Document.CURMode)
            Menu(MainMenu::mnuIconListPopup)->popup(QCursor::pos());
        return false;
    });
    OnEvent(picPreviewBox_, QEvent::MouseButtonPress, [this](QEvent* event) {
        const auto* press = static_cast<QMouseEvent*>(event);
        emit picPreview_->MousePressed(press->button(), press->position().toPoint());
        return false;
    });
    OnEvent(picPreviewBox_, QEvent::MouseButtonDblClick, [this](QEvent*) {
        Action(MenuCommand::mnuPreview)->trigger();
        return false;
    });
    connect(picIcons_->Strip(), &IconStrip::EntryDropped, this, &frmMain::IconDropped);
}

// An entry dropped onto another moves its image there; dropped onto itself it
// moves nothing. Either way the report, the layout and the highlight follow.
void frmMain::IconDropped(int from, int to)
{
    if (!state_.Document.HasImage(from) || !state_.Document.HasImage(to))
        return;
    if (from != to) {
        RepositionIcon(state_, *this, from, to, false);
        highlightedIcon_ = static_cast<int16_t>(to);
        ArrangeIconList();
    }
    DoReports();
    FormResize();
    DrawIconEntry(to, true);
}

} // namespace glimworth
