#include <iterator>

#include <QAction>

#include "glimworth/services/recent_files.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/window_settings.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {

static_assert(std::size(RecentFileEntries) == RecentFileCount);

void frmMain::LoadSettings()
{
    const ViewSettings view = ReadViewSettings(state_.SettingsXml);
    switch (view.Background) {
    case PreviewBackground::Grid: mnuPreviewGridClick(); break;
    case PreviewBackground::White: mnuPreviewWhiteClick(); break;
    case PreviewBackground::Transparent: mnuPreviewTransparentClick(); break;
    }
    Action(MenuCommand::mnuInspector)->setChecked(view.ShowInspector);
    picInspector_->setVisible(view.ShowInspector);
    state_.Drawing.PixelSize = view.PixelSize;
    CheckPixelSize();
    // The grid command toggles, so it starts from the opposite and brings the
    // menu, the toolbar button and the canvas in line.
    showGrid_ = !view.ShowGrid;
    if (view.FitInWindow)
        CheckAuto();
    else
        UncheckAuto();
    mnuGridClick();
}

void frmMain::SaveSettings()
{
    ViewSettings view;
    view.ShowGrid = showGrid_;
    view.FitInWindow = fitInWindow_;
    view.PixelSize = state_.Drawing.PixelSize;
    view.Background = Action(MenuCommand::mnuPreviewTransparent)->isChecked() ? PreviewBackground::Transparent
                      : Action(MenuCommand::mnuPreviewWhite)->isChecked()     ? PreviewBackground::White
                                                                                  : PreviewBackground::Grid;
    view.ShowInspector = Action(MenuCommand::mnuInspector)->isChecked();
    WriteWindowSettings(state_.SettingsXml, CurrentPlacement(), view);
    SaveXMLFile(state_.MessagesXml, state_.MessagesFile);
    SaveXMLFile(state_.SettingsXml, state_.SettingsFile);
}

void frmMain::LoadRecentList()
{
    const auto menu = RecentMenu(ReadRecentList(state_.SettingsXml));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        QAction* entry = Action(RecentFileEntries[i]);
        // A file name may hold "&", which a menu caption reads as a mnemonic.
        entry->setText(QString::fromStdString(menu[i].Caption).replace('&', QStringLiteral("&&")));
        entry->setEnabled(menu[i].Enabled);
        entry->setVisible(menu[i].Visible);
    }
}

void frmMain::RMenu(int index)
{
    MoveRecentToTop(state_.SettingsXml, index);
    if (index != 1)
        LoadRecentList();
}

// Entry 1 opens the most recent file; a later entry moves to the top first.
void frmMain::mnuRecentClick(int index)
{
    RMenu(index);
    if (commands_.OpenDocument)
        commands_.OpenDocument(GetXMLString("Settings\\RecentFile1", state_.SettingsXml, ""));
}

} // namespace glimworth
