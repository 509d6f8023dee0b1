#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

namespace {

// One line of a menu tree: Level 0 is a menu of its own, each deeper level an
// entry of the closest shallower line above it; a line followed by deeper
// lines is a submenu. A caption of "-" is a separator.
struct MenuLine {
    int Level;
    const char* Name;
    const char* Caption;
    const char* Shortcut = nullptr;
};

constexpr const char* Separator = "-";

const MenuLine MenuBarLines[] = {
    {0, "mnuFile", "&File"},
    {1, "mnuNew", "&New", "Ctrl+N"},
    {1, "mnuOpen", "&Open...", "Ctrl+O"},
    {1, "mnuSave", "&Save", "Ctrl+S"},
    {1, "mnuSaveAs", "Save &As..."},
    {1, "mnuClose", "&Close"},
    {1, nullptr, Separator},
    {1, "mnuImportImage", "&Import..."},
    {1, "mnuImportExport", "Expor&t"},
    {2, "mnuExportCurrent", "Export &currrent icon..."},
    {2, "mnuExport", "&Export all icons..."},
    {1, nullptr, Separator},
    {1, "mnuProperties", "Proper&ties"},
    {1, "mnuPrint", "&Print...", "Ctrl+P"},
    {1, nullptr, Separator},
    {1, "mnuRecent1", "Recent List"},
    {1, "mnuRecent2", "(RecentFile2)"},
    {1, "mnuRecent3", "(RecentFile3)"},
    {1, "mnuRecent4", "(RecentFile4)"},
    {1, nullptr, Separator},
    {1, "mnuExit", "E&xit"},

    {0, "mnuEdit", "&Edit"},
    {1, "mnuUndo", "&Undo", "Ctrl+Z"},
    {1, "mnuRepeat", "&Repeat", "Ctrl+Y"},
    {1, nullptr, Separator},
    {1, "mnuCut", "Cu&t", "Ctrl+X"},
    {1, "mnuCopy", "&Copy", "Ctrl+C"},
    {1, "mnuPaste", "&Paste", "Ctrl+V"},
    {1, "mnuClearSelection", "Clear Se&lection", "Del"},
    {1, "mnuSelectAll", "Select &All", "Ctrl+A"},
    {1, nullptr, Separator},
    {1, "mnuOptions", "&Preferences..."},

    {0, "mnuView", "&View"},
    {1, "mnuGrid", "&Grid", "Ctrl+G"},
    {1, "mnuPreviewPopup", "&Preview"},
    {2, "mnuPreview", "&Preview Icon...", "Ctrl+F"},
    {2, "mnuPreviewSep", Separator},
    {2, "mnuPreviewGrid", "Grid Background"},
    {2, "mnuPreviewWhite", "White Background"},
    {2, "mnuPreviewTransparent", "Transparent Background"},
    {1, "mnuPreviewANI", "Preview &Animated Cursor"},
    {1, "mnuInspector", "&Icon Inspector"},
    {1, "mnuSepZoom", Separator},
    {1, "mnuAuto", "&Fit in Window"},
    {1, "mnuNormalZoom", "&Actual Size"},
    {1, "mnuZoomIn", "Zoom &In"},
    {1, "mnuZoomOut", "Zoom &Out"},

    {0, "mnuIcon", "&Icon"},
    {1, "mnuAddIcon", "&Add Icon"},
    {1, "mnuDeleteIcon", "&Delete Icon"},
    {1, "mnuAttributes", "&Attributes...", "Ctrl+E"},
    {1, nullptr, Separator},
    {1, "mnuSort", "&Sort Icons"},
    {1, "mnuCheckIcon", "Add &Missing Icon Sizes"},
    {1, "mnuPush", "Push Current Icon Image To..."},
    {2, "mnuCopyAll", "All Icons"},
    {2, "mnuCopySize", "Icons of Same Size"},
    {2, "mnuCopyFormat", "Icons of Same Format"},
    {1, nullptr, Separator},
    {1, "mnuSetHotspot", "Set &Hotspot"},
    {1, "mnuSeq", "Sequence..."},

    {0, "mnuEffects", "Effe&cts"},
    {1, "mnuBrightness", "&Adjustments...", "Ctrl+B"},
    {1, "mnuInvert", "&Invert Colors", "Ctrl+I"},
    {1, "mnuMenuColorize", "&Colorize"},
    {2, "mnuColorize", "&Colorize selection", "Ctrl+L"},
    {2, "mnuColorizeAll", "Colorize &all icons"},
    {1, "mnuGreyscale", "Convert to &Greyscale", "Ctrl+R"},
    {1, "mnuTwoTone", "T&wo Tone", "Ctrl+K"},
    {1, nullptr, Separator},
    {1, "mnuBlur", "&Blur"},
    {1, "mnuSharpen", "Sha&rpen"},
    {1, "mnuSmooth", "&Smooth Alpha", "Ctrl+H"},
    {1, "mnuDropShadow", "&Drop Shadow", "Ctrl+D"},
    {1, nullptr, Separator},
    {1, "mnuFilpRotate", "&Flip/Rotate"},
    {2, "mnuFlipHorizontal", "Flip &Horizontal"},
    {2, "mnuFlipVertical", "Flip &Vertical"},
    {2, nullptr, Separator},
    {2, "mnuRotateClockwise", "&Rotate Clockwise"},
    {2, "mnuRotateCounterClockwise", "Rotate Co&unterclockwise"},
    {1, "mnuNudge", "&Nudge"},
    {2, "mnuNudgeLeft", "Nudge &Left"},
    {2, "mnuNudgeUp", "Nudge &Up"},
    {2, "mnuNudgeRight", "Nudge &Right"},
    {2, "mnuNudgeDown", "Nudge &Down"},
    {1, nullptr, Separator},
    {1, "mnuResize", "&Resize Selection...", "Ctrl+W"},
    {1, "mnuRotateSelection", "Ro&tate Selection...", "Ctrl+T"},

    {0, "mnuTools", "&Tools"},
    {1, "mnuFavicon", "&Favicon Wizard..."},
    {1, "mnuCreateFolderIcon", "Create Folder &Icon..."},
    {1, "mnuFolder", "Set &Folder Icon..."},
    {1, nullptr, Separator},
    {1, "mnuCustomizeIcons", "Customi&ze Icons..."},

    {0, "mnuHelp", "&Help"},
    {1, "mnuHelpTopics", "&Help Topics", "F1"},
    {1, "mnuTutorial", "Getting Started..."},
    {1, nullptr, Separator},
    {1, "mnuContactUs", "&Technical Support"},
    {1, "mnuUpdate", "&Check for Update"},
    {1, nullptr, Separator},
    {1, "mnuAbout", "&About Glimworth"},
};

// Pop-up menus that the menu bar does not show.
const MenuLine PopupLines[] = {
    {0, "mnuPopup", "IconPopup"},
    {1, "mnuAddIconPopup", "&Add Icon"},
    {1, "mnuDeleteIconPopup", "&Delete Icon"},
    {1, "mnuAttributesPopup", "&Attributes..."},

    {0, "mnuIconListPopup", "IconListPopup"},
    {1, "mnuIconListPopupAddIcon", "&Add Icon"},

    {0, "mnuSelectionPopup", "&Selection Popup"},
    {1, "mnuPopupCut", "Cu&t"},
    {1, "mnuPopupCopy", "&Copy"},
    {1, "mnuPopupPaste", "&Paste"},
    {1, nullptr, Separator},
    {1, "mnuPopupResizeSelection", "&Resize Selection..."},
    {1, "mnuPopupRotateSelection", "Ro&tate Selection..."},
    {1, "mnuPopupFlipRotate", "&Flip/Rotate"},
    {2, "mnuPopupFlipHorizontal", "Flip &Horizontal"},
    {2, "mnuPopupFlipVertical", "Flip &Vertical"},
    {2, nullptr, Separator},
    {2, "mnuPopupRotateClockwise", "&Rotate Clockwise"},
    {2, "mnuPopupRotateCounterclockwise", "Rotate Co&unterclockwise"},
    {1, "mnuPopupBrightness", "&Adjustments..."},
    {1, "mnuPopupInvertColors", "&Invert Colors"},
    {1, "mnuPopupColorize", "&Colorize"},
    {1, "mnuPopupGreyscale", "Convert to &Greyscale"},
    {1, "mnuPopupBlur", "&Blur"},
    {1, "mnuPopupSharpen", "Sha&rpen"},
    {1, "mnuPopupSmooth", "&Smooth Alpha"},
    {1, "mnuPopupTwoTone", "T&wo Tone"},

    {0, "mnuColorPopup", "ColorPopup"},
    {1, "mnuColorHex", "Copy &Hex to Clipboard"},
    {1, "mnuColorLong", "Copy &Long to Clipboard"},
};

// Builds the trees; each top-level menu goes to addTopLevel.
template <typename AddTopLevel>
void BuildMenuTree(QWidget* owner, std::span<const MenuLine> lines, AddTopLevel addTopLevel)
{
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MenuLine& line = lines[i];
        const bool hasEntries = i + 1 < lines.size() && lines[i + 1].Level > line.Level;
        open.resize(static_cast<std::size_t>(line.Level));
        QObject* made = nullptr;
        if (line.Level == 0) {
            auto* menu = new QMenu(QString::fromUtf8(line.Caption), owner);
            addTopLevel(menu);
            open.push_back(menu);
            made = menu;
        } else if (std::string_view(line.Caption) == Separator) {
            made = open.back()->addSeparator();
        } else if (hasEntries) {
            QMenu* menu = open.back()->addMenu(QString::fromUtf8(line.Caption));
            open.push_back(menu);
            made = menu;
        } else {
            QAction* action = open.back()->addAction(QString::fromUtf8(line.Caption));
            if (line.Shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(line.Shortcut)));
            made = action;
        }
        if (line.Name)
            made->setObjectName(line.Name);
    }
}

struct ToolbarButton {
    const char* Key; // empty for a separator
    const char* Tooltip;
};

const ToolbarButton MainToolbarLines[frmMain::MainToolbarButtons] = {
    {"New", "New"},          {"Open", "Open"},         {"Save", "Save"},
    {"", ""},                {"Cut", "Cut"},           {"Copy", "Copy"},
    {"Paste", "Paste"},      {"", ""},                 {"Undo", "Undo"},
    {"Repeat", "Repeat"},    {"", ""},                 {"Add Icon", "Add Icon"},
    {"Delete Icon", "Delete Icon"}, {"", ""},          {"Preview", "Preview"},
    {"Grid", "Grid"},        {"", ""},                 {"Sequence", "Set Sequence"},
    {"Hotspot", "Set Hotspot"}, {"PreviewANI", "Preview Animated Cursor"},
};

} // namespace

void frmMain::BuildMenus()
{
    BuildMenuTree(this, MenuBarLines, [this](QMenu* menu) { menuBar()->addMenu(menu); });
    BuildMenuTree(this, PopupLines, [](QMenu*) {});

    for (const char* name : {"mnuGrid", "mnuAuto", "mnuInspector", "mnuPreviewGrid", "mnuPreviewWhite",
                             "mnuPreviewTransparent"})
        Action(name)->setCheckable(true);
    Action("mnuPreviewGrid")->setChecked(true);
    Action("mnuInspector")->setChecked(true);
    Action("mnuAuto")->setChecked(fitInWindow_);
    for (const char* name : {"mnuUndo", "mnuRepeat", "mnuResize", "mnuRotateSelection", "mnuRecent1"})
        Action(name)->setEnabled(false);
    for (const char* name : {"mnuRecent2", "mnuRecent3", "mnuRecent4", "mnuPreviewANI", "mnuSetHotspot", "mnuSeq"})
        Action(name)->setVisible(false);
}

void frmMain::BuildToolbars()
{
    tbrMain_ = new QToolBar(this);
    tbrMain_->setObjectName("tbrMain");
    tbrMain_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (std::size_t i = 0; i < mainButtons_.size(); ++i) {
        const ToolbarButton& button = MainToolbarLines[i];
        mainButtons_[i] = *button.Key ? tbrMain_->addAction(QString::fromUtf8(button.Key)) : tbrMain_->addSeparator();
        mainButtons_[i]->setToolTip(QString::fromUtf8(button.Tooltip));
    }
    MainToolbarButton(16)->setCheckable(true);
    MainToolbarButton(19)->setCheckable(true);
    for (int hidden : {18, 19, 20})
        MainToolbarButton(hidden)->setVisible(false);
    for (int disabled : {9, 10})
        MainToolbarButton(disabled)->setEnabled(false);

    // The drawing tools join this bar with canvas editing.
    tbrTools_ = new QToolBar(this);
    tbrTools_->setObjectName("tbrTools");
    tbrTools_->setOrientation(Qt::Vertical);
}

void frmMain::ConnectCommands()
{
    const std::pair<const char*, void (frmMain::*)()> commands[] = {
        {"mnuAuto", &frmMain::mnuAutoClick},
        {"mnuZoomIn", &frmMain::mnuZoomInClick},
        {"mnuZoomOut", &frmMain::mnuZoomOutClick},
        {"mnuNormalZoom", &frmMain::mnuNormalZoomClick},
        {"mnuGrid", &frmMain::mnuGridClick},
        {"mnuPreviewGrid", &frmMain::mnuPreviewGridClick},
        {"mnuPreviewWhite", &frmMain::mnuPreviewWhiteClick},
        {"mnuPreviewTransparent", &frmMain::mnuPreviewTransparentClick},
        {"mnuExit", &frmMain::mnuExitClick},
        {"mnuColorHex", &frmMain::mnuColorHexClick},
        {"mnuColorLong", &frmMain::mnuColorLongClick},
    };
    for (const auto& [name, command] : commands)
        connect(Action(name), &QAction::triggered, this, command);
    for (int entry = 1; entry <= 4; ++entry)
        connect(Action(("mnuRecent" + std::to_string(entry)).c_str()), &QAction::triggered, this,
                [this, entry] { mnuRecentClick(entry); });
    connect(MainToolbarButton(16), &QAction::triggered, this, &frmMain::mnuGridClick);
    ConnectEffectCommands();
}

} // namespace glimworth
