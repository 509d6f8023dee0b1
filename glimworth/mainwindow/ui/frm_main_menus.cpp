/*
 * Builds the main window's menu bar, pop-up menus and main toolbar from fixed tables, and connects
 * their commands. BuildMenuTree walks each MenuLine table from top to bottom, keeping a stack of
 * open menus by level. Every menu, submenu and entry it makes goes into the slot its line names in
 * menus_ or menuEntries_, with SlotOf checking the kind. BuildMenus then sets the starting check,
 * enable and visibility states, and BuildToolbars fills mainButtons_ the same way. ConnectCommands
 * looks the actions up by slot, so it needs them built first.
 */
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

namespace {

using enum MenuCommand;

// One line of a menu tree: Level 0 is a menu of its own, each deeper level an
// entry of the closest shallower line above it; a line followed by deeper
// lines is a submenu. A caption of "-" is a separator. A menu fills its slot
// in the window's menus, an entry its slot in the menu entries; a separator
// has no slot.
struct MenuLine {
    // Level 0 is a top-level menu, and each line must be at most one level deeper than the line
    // before, since BuildMenuTree finds the parent at index Level - 1 of its open menus.
    int Level;
    // Empty for a separator, a MainMenu for a menu or submenu, and a MenuCommand for an entry;
    // SlotOf throws when this does not match what the line makes.
    std::variant<std::monostate, MainMenu, MenuCommand> Slot;
    // The object name to set, or null to leave it unset; some separators carry one.
    const char* Name;
    // An & marks the next letter as the mnemonic.
    const char* Caption;
    // Parsed by QKeySequence in portable text form, such as "Ctrl+N"; null gives no shortcut.
    const char* Shortcut = nullptr;
};

// Captions are compared by content, not by pointer, so any "-" caption makes a separator.
constexpr const char* Separator = "-";

// The order of lines is their meaning: deeper lines belong to the closest shallower line above, so
// moving a line moves it to another menu. For example, Expor&t at level 1 is followed by two
// level-2 lines, so it becomes a submenu of File holding both exports.
const MenuLine MenuBarLines[] = {
    {0, MainMenu::mnuFile, "mnuFile", "&File"},
    {1, mnuNew, "mnuNew", "&New", "Ctrl+N"},
    {1, mnuOpen, "mnuOpen", "&Open...", "Ctrl+O"},
    {1, mnuSave, "mnuSave", "&Save", "Ctrl+S"},
    {1, mnuSaveAs, "mnuSaveAs", "Save &As..."},
    {1, mnuClose, "mnuClose", "&Close"},
    {1, {}, nullptr, Separator},
    {1, mnuImportImage, "mnuImportImage", "&Import..."},
    {1, MainMenu::mnuImportExport, "mnuImportExport", "Expor&t"},
    {2, mnuExportCurrent, "mnuExportCurrent", "Export &currrent icon..."},
    {2, mnuExport, "mnuExport", "&Export all icons..."},
    {1, {}, nullptr, Separator},
    {1, mnuProperties, "mnuProperties", "Proper&ties"},
    {1, mnuPrint, "mnuPrint", "&Print...", "Ctrl+P"},
    {1, {}, nullptr, Separator},
    {1, mnuRecent1, "mnuRecent1", "Recent List"},
    {1, mnuRecent2, "mnuRecent2", "(RecentFile2)"},
    {1, mnuRecent3, "mnuRecent3", "(RecentFile3)"},
    {1, mnuRecent4, "mnuRecent4", "(RecentFile4)"},
    {1, {}, nullptr, Separator},
    {1, mnuExit, "mnuExit", "E&xit"},

    {0, MainMenu::mnuEdit, "mnuEdit", "&Edit"},
    {1, mnuUndo, "mnuUndo", "&Undo", "Ctrl+Z"},
    {1, mnuRepeat, "mnuRepeat", "&Repeat", "Ctrl+Y"},
    {1, {}, nullptr, Separator},
    {1, mnuCut, "mnuCut", "Cu&t", "Ctrl+X"},
    {1, mnuCopy, "mnuCopy", "&Copy", "Ctrl+C"},
    {1, mnuPaste, "mnuPaste", "&Paste", "Ctrl+V"},
    {1, mnuClearSelection, "mnuClearSelection", "Clear Se&lection", "Del"},
    {1, mnuSelectAll, "mnuSelectAll", "Select &All", "Ctrl+A"},
    {1, {}, nullptr, Separator},
    {1, mnuOptions, "mnuOptions", "&Preferences..."},

    {0, MainMenu::mnuView, "mnuView", "&View"},
    {1, mnuGrid, "mnuGrid", "&Grid", "Ctrl+G"},
    {1, MainMenu::mnuPreviewPopup, "mnuPreviewPopup", "&Preview"},
    {2, mnuPreview, "mnuPreview", "&Preview Icon...", "Ctrl+F"},
    {2, {}, "mnuPreviewSep", Separator},
    {2, mnuPreviewGrid, "mnuPreviewGrid", "Grid Background"},
    {2, mnuPreviewWhite, "mnuPreviewWhite", "White Background"},
    {2, mnuPreviewTransparent, "mnuPreviewTransparent", "Transparent Background"},
    {1, mnuPreviewANI, "mnuPreviewANI", "Preview &Animated Cursor"},
    {1, mnuInspector, "mnuInspector", "&Icon Inspector"},
    {1, {}, "mnuSepZoom", Separator},
    {1, mnuAuto, "mnuAuto", "&Fit in Window"},
    {1, mnuNormalZoom, "mnuNormalZoom", "&Actual Size"},
    {1, mnuZoomIn, "mnuZoomIn", "Zoom &In"},
    {1, mnuZoomOut, "mnuZoomOut", "Zoom &Out"},

    {0, MainMenu::mnuIcon, "mnuIcon", "&Icon"},
    {1, mnuAddIcon, "mnuAddIcon", "&Add Icon"},
    {1, mnuDeleteIcon, "mnuDeleteIcon", "&Delete Icon"},
    {1, mnuAttributes, "mnuAttributes", "&Attributes...", "Ctrl+E"},
    {1, {}, nullptr, Separator},
    {1, mnuSort, "mnuSort", "&Sort Icons"},
    {1, mnuCheckIcon, "mnuCheckIcon", "Add &Missing Icon Sizes"},
    {1, MainMenu::mnuPush, "mnuPush", "Push Current Icon Image To..."},
    {2, mnuCopyAll, "mnuCopyAll", "All Icons"},
    {2, mnuCopySize, "mnuCopySize", "Icons of Same Size"},
    {2, mnuCopyFormat, "mnuCopyFormat", "Icons of Same Format"},
    {1, {}, nullptr, Separator},
    {1, mnuSetHotspot, "mnuSetHotspot", "Set &Hotspot"},
    {1, mnuSeq, "mnuSeq", "Sequence..."},

    {0, MainMenu::mnuEffects, "mnuEffects", "Effe&cts"},
    {1, mnuBrightness, "mnuBrightness", "&Adjustments...", "Ctrl+B"},
    {1, mnuInvert, "mnuInvert", "&Invert Colors", "Ctrl+I"},
    {1, MainMenu::mnuMenuColorize, "mnuMenuColorize", "&Colorize"},
    {2, mnuColorize, "mnuColorize", "&Colorize selection", "Ctrl+L"},
    {2, mnuColorizeAll, "mnuColorizeAll", "Colorize &all icons"},
    {1, mnuGreyscale, "mnuGreyscale", "Convert to &Greyscale", "Ctrl+R"},
    {1, mnuTwoTone, "mnuTwoTone", "T&wo Tone", "Ctrl+K"},
    {1, {}, nullptr, Separator},
    {1, mnuBlur, "mnuBlur", "&Blur"},
    {1, mnuSharpen, "mnuSharpen", "Sha&rpen"},
    {1, mnuSmooth, "mnuSmooth", "&Smooth Alpha", "Ctrl+H"},
    {1, mnuDropShadow, "mnuDropShadow", "&Drop Shadow", "Ctrl+D"},
    {1, {}, nullptr, Separator},
    {1, MainMenu::mnuFilpRotate, "mnuFilpRotate", "&Flip/Rotate"},
    {2, mnuFlipHorizontal, "mnuFlipHorizontal", "Flip &Horizontal"},
    {2, mnuFlipVertical, "mnuFlipVertical", "Flip &Vertical"},
    {2, {}, nullptr, Separator},
    {2, mnuRotateClockwise, "mnuRotateClockwise", "&Rotate Clockwise"},
    {2, mnuRotateCounterClockwise, "mnuRotateCounterClockwise", "Rotate Co&unterclockwise"},
    {1, MainMenu::mnuNudge, "mnuNudge", "&Nudge"},
    {2, mnuNudgeLeft, "mnuNudgeLeft", "Nudge &Left"},
    {2, mnuNudgeUp, "mnuNudgeUp", "Nudge &Up"},
    {2, mnuNudgeRight, "mnuNudgeRight", "Nudge &Right"},
    {2, mnuNudgeDown, "mnuNudgeDown", "Nudge &Down"},
    {1, {}, nullptr, Separator},
    {1, mnuResize, "mnuResize", "&Resize Selection...", "Ctrl+W"},
    {1, mnuRotateSelection, "mnuRotateSelection", "Ro&tate Selection...", "Ctrl+T"},

    {0, MainMenu::mnuTools, "mnuTools", "&Tools"},
    {1, mnuFavicon, "mnuFavicon", "&Favicon Wizard..."},
    {1, mnuCreateFolderIcon, "mnuCreateFolderIcon", "Create Folder &Icon..."},
    {1, mnuFolder, "mnuFolder", "Set &Folder Icon..."},
    {1, {}, nullptr, Separator},
    {1, mnuCustomizeIcons, "mnuCustomizeIcons", "Customi&ze Icons..."},

    {0, MainMenu::mnuHelp, "mnuHelp", "&Help"},
    {1, mnuHelpTopics, "mnuHelpTopics", "&Help Topics", "F1"},
    {1, mnuTutorial, "mnuTutorial", "Getting Started..."},
    {1, {}, nullptr, Separator},
    {1, mnuContactUs, "mnuContactUs", "&Technical Support"},
    {1, mnuUpdate, "mnuUpdate", "&Check for Update"},
    {1, {}, nullptr, Separator},
    {1, mnuAbout, "mnuAbout", "&About Glimworth"},
};

// Pop-up menus that the menu bar does not show.
const MenuLine PopupLines[] = {
    {0, MainMenu::mnuPopup, "mnuPopup", "IconPopup"},
    {1, mnuAddIconPopup, "mnuAddIconPopup", "&Add Icon"},
    {1, mnuDeleteIconPopup, "mnuDeleteIconPopup", "&Delete Icon"},
    {1, mnuAttributesPopup, "mnuAttributesPopup", "&Attributes..."},

    {0, MainMenu::mnuIconListPopup, "mnuIconListPopup", "IconListPopup"},
    {1, mnuIconListPopupAddIcon, "mnuIconListPopupAddIcon", "&Add Icon"},

    {0, MainMenu::mnuSelectionPopup, "mnuSelectionPopup", "&Selection Popup"},
    {1, mnuPopupCut, "mnuPopupCut", "Cu&t"},
    {1, mnuPopupCopy, "mnuPopupCopy", "&Copy"},
    {1, mnuPopupPaste, "mnuPopupPaste", "&Paste"},
    {1, {}, nullptr, Separator},
    {1, mnuPopupResizeSelection, "mnuPopupResizeSelection", "&Resize Selection..."},
    {1, mnuPopupRotateSelection, "mnuPopupRotateSelection", "Ro&tate Selection..."},
    {1, MainMenu::mnuPopupFlipRotate, "mnuPopupFlipRotate", "&Flip/Rotate"},
    {2, mnuPopupFlipHorizontal, "mnuPopupFlipHorizontal", "Flip &Horizontal"},
    {2, mnuPopupFlipVertical, "mnuPopupFlipVertical", "Flip &Vertical"},
    {2, {}, nullptr, Separator},
    {2, mnuPopupRotateClockwise, "mnuPopupRotateClockwise", "&Rotate Clockwise"},
    {2, mnuPopupRotateCounterclockwise, "mnuPopupRotateCounterclockwise", "Rotate Co&unterclockwise"},
    {1, mnuPopupBrightness, "mnuPopupBrightness", "&Adjustments..."},
    {1, mnuPopupInvertColors, "mnuPopupInvertColors", "&Invert Colors"},
    {1, mnuPopupColorize, "mnuPopupColorize", "&Colorize"},
    {1, mnuPopupGreyscale, "mnuPopupGreyscale", "Convert to &Greyscale"},
    {1, mnuPopupBlur, "mnuPopupBlur", "&Blur"},
    {1, mnuPopupSharpen, "mnuPopupSharpen", "Sha&rpen"},
    {1, mnuPopupSmooth, "mnuPopupSmooth", "&Smooth Alpha"},
    {1, mnuPopupTwoTone, "mnuPopupTwoTone", "T&wo Tone"},

    {0, MainMenu::mnuColorPopup, "mnuColorPopup", "ColorPopup"},
    {1, mnuColorHex, "mnuColorHex", "Copy &Hex to Clipboard"},
    {1, mnuColorLong, "mnuColorLong", "Copy &Long to Clipboard"},
};

// The slot a line names, which must be of the kind the line makes.
template <typename Slot>
Slot SlotOf(const MenuLine& line)
{
    // get_if yields null when the variant holds another alternative, as when an entry line names a
    // MainMenu.
    if (const Slot* slot = std::get_if<Slot>(&line.Slot))
        return *slot;
    throw std::logic_error(std::string("the menu line \"") + line.Caption + "\" names no slot of its kind");
}

// Builds the trees into the window's menus and entries; each top-level menu
// goes to addTopLevel.
template <typename Menus, typename Entries, typename AddTopLevel>
void BuildMenuTree(QWidget* owner, std::span<const MenuLine> lines, Menus& menus, Entries& entries,
                   AddTopLevel addTopLevel)
{
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MenuLine& line = lines[i];
        // Only the next line decides: a line followed by a deeper line is a submenu. The last
        // line, or one followed by an equal or shallower line, is an entry.
        const bool hasEntries = i + 1 < lines.size() && lines[i + 1].Level > line.Level;
        // Cutting the stack to Level leaves the parent on top. Trace: at Expor&t the stack is
        // [File]; it is pushed, giving [File, Export]; its level-2 lines keep both and add to
        // Export; the level-1 separator after them cuts back to [File]. A level-0 line clears the
        // stack.
        open.resize(static_cast<std::size_t>(line.Level));
        QObject* made = nullptr;
        // A level-0 line always makes a menu, even with no entries under it.
        if (line.Level == 0) {
            auto* menu = new QMenu(QString::fromUtf8(line.Caption), owner);
            addTopLevel(menu);
            open.push_back(menu);
            menus.Fill(SlotOf<MainMenu>(line), menu);
            made = menu;
        } else if (std::string_view(line.Caption) == Separator) {
            // Called only for the check: a separator line that names a slot throws.
            SlotOf<std::monostate>(line); // a separator fills no slot
            made = open.back()->addSeparator();
        } else if (hasEntries) {
            QMenu* menu = open.back()->addMenu(QString::fromUtf8(line.Caption));
            open.push_back(menu);
            menus.Fill(SlotOf<MainMenu>(line), menu);
            made = menu;
        } else {
            QAction* action = open.back()->addAction(QString::fromUtf8(line.Caption));
            // Only entries get shortcuts; a Shortcut on a menu or separator line is ignored.
            if (line.Shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(line.Shortcut)));
            entries.Fill(SlotOf<MenuCommand>(line), action);
            made = action;
        }
        // made is set in every branch, so it is never null here.
        if (line.Name)
            made->setObjectName(line.Name);
    }
}

// The main toolbar's buttons in their order.
struct ToolbarButton {
    MainButton Button;
    const char* Key; // empty for a separator
    // The tooltip may differ from the shown Key text, as it does for Sequence and Hotspot.
    const char* Tooltip;
};

// Unlike menu separators, separators here fill their own MainButton slots, so every line fills
// exactly one slot.
const ToolbarButton MainToolbarLines[] = {
    {MainButton::New, "New", "New"},
    {MainButton::Open, "Open", "Open"},
    {MainButton::Save, "Save", "Save"},
    {MainButton::FileSeparator, "", ""},
    {MainButton::Cut, "Cut", "Cut"},
    {MainButton::Copy, "Copy", "Copy"},
    {MainButton::Paste, "Paste", "Paste"},
    {MainButton::ClipboardSeparator, "", ""},
    {MainButton::Undo, "Undo", "Undo"},
    {MainButton::Repeat, "Repeat", "Repeat"},
    {MainButton::UndoSeparator, "", ""},
    {MainButton::AddIcon, "Add Icon", "Add Icon"},
    {MainButton::DeleteIcon, "Delete Icon", "Delete Icon"},
    {MainButton::ImageSeparator, "", ""},
    {MainButton::Preview, "Preview", "Preview"},
    {MainButton::Grid, "Grid", "Grid"},
    {MainButton::ViewSeparator, "", ""},
    {MainButton::Sequence, "Sequence", "Set Sequence"},
    {MainButton::Hotspot, "Hotspot", "Set Hotspot"},
    {MainButton::PreviewANI, "PreviewANI", "Preview Animated Cursor"},
};

} // namespace

void frmMain::BuildMenus()
{
    // The bar's menus are added to the menu bar, while the pop-up menus are only parented to the
    // window and filled into menus_.
    BuildMenuTree(this, MenuBarLines, menus_, menuEntries_, [this](QMenu* menu) { menuBar()->addMenu(menu); });
    BuildMenuTree(this, PopupLines, menus_, menuEntries_, [](QMenu*) {});
    // Both tables share menus_ and menuEntries_, so the check runs only after both are built.
    menus_.CheckFilled();
    menuEntries_.CheckFilled();

    // The three preview backgrounds are checkable, with Grid checked at start. SaveSettings reads
    // them to pick the saved background, testing Transparent, then White, and otherwise Grid.
    for (MenuCommand command : {mnuGrid, mnuAuto, mnuInspector, mnuPreviewGrid, mnuPreviewWhite, mnuPreviewTransparent})
        Action(command)->setCheckable(true);
    Action(mnuPreviewGrid)->setChecked(true);
    Action(mnuInspector)->setChecked(true);
    // Fit in Window follows fitInWindow_ as it stands before the menus are built.
    Action(mnuAuto)->setChecked(fitInWindow_);
    // These start disabled. PlaceMarquee enables Resize and Rotate Selection while a selection
    // floats, and LoadRecentList sets each recent entry's state.
    for (MenuCommand command : {mnuUndo, mnuRepeat, mnuResize, mnuRotateSelection, mnuRecent1})
        Action(command)->setEnabled(false);
    // These start hidden, and LoadRecentList may show the later recent entries.
    for (MenuCommand command : {mnuRecent2, mnuRecent3, mnuRecent4, mnuPreviewANI, mnuSetHotspot, mnuSeq})
        Action(command)->setVisible(false);
}

void frmMain::BuildToolbars()
{
    tbrMain_ = new QToolBar(this);
    tbrMain_->setObjectName("tbrMain");
    // Text only: buttons show their Key text.
    tbrMain_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarButton& line : MainToolbarLines) {
        // A Key whose first character is the terminator gives a separator, and its tooltip and
        // slot are set just as for a button.
        QAction* button = *line.Key ? tbrMain_->addAction(QString::fromUtf8(line.Key)) : tbrMain_->addSeparator();
        button->setToolTip(QString::fromUtf8(line.Tooltip));
        mainButtons_.Fill(line.Button, button);
    }
    mainButtons_.CheckFilled();
    // Grid and Hotspot are checkable: mnuSetHotspotClick checks Hotspot, and Grid shares
    // mnuGridClick with the Grid menu entry.
    MainToolbarButton(MainButton::Grid)->setCheckable(true);
    MainToolbarButton(MainButton::Hotspot)->setCheckable(true);
    // Sequence, Hotspot and PreviewANI start hidden like their menu entries, and Undo and Repeat
    // start disabled.
    for (MainButton hidden : {MainButton::Sequence, MainButton::Hotspot, MainButton::PreviewANI})
        MainToolbarButton(hidden)->setVisible(false);
    for (MainButton disabled : {MainButton::Undo, MainButton::Repeat})
        MainToolbarButton(disabled)->setEnabled(false);

    // The drawing tools join this bar with canvas editing.
    tbrTools_ = new QToolBar(this);
    tbrTools_->setObjectName("tbrTools");
    // Vertical, running down the left side beneath the main toolbar as PlaceToolbars sets it; no
    // buttons are added here.
    tbrTools_->setOrientation(Qt::Vertical);
}

void frmMain::ConnectCommands()
{
    ConnectHandlers({
        {mnuAuto, &frmMain::mnuAutoClick},
        {mnuZoomIn, &frmMain::mnuZoomInClick},
        {mnuZoomOut, &frmMain::mnuZoomOutClick},
        {mnuNormalZoom, &frmMain::mnuNormalZoomClick},
        {mnuGrid, &frmMain::mnuGridClick},
        {mnuPreviewGrid, &frmMain::mnuPreviewGridClick},
        {mnuPreviewWhite, &frmMain::mnuPreviewWhiteClick},
        {mnuPreviewTransparent, &frmMain::mnuPreviewTransparentClick},
        {mnuExit, &frmMain::mnuExitClick},
        {mnuColorHex, &frmMain::mnuColorHexClick},
        {mnuColorLong, &frmMain::mnuColorLongClick},
    });
    // Entries are numbered from 1, so mnuRecentClick gets the same index RMenu uses, and entry 1
    // skips the list reload. The static_assert on RecentFileEntries ties the table size to
    // RecentFileCount.
    for (int entry = 1; entry <= static_cast<int>(std::size(RecentFileEntries)); ++entry)
        connect(Action(RecentFileEntries[entry - 1]), &QAction::triggered, this,
                [this, entry] { mnuRecentClick(entry); });
    // The Grid toolbar button runs the same handler as the Grid menu entry, so either one toggles
    // the grid.
    ConnectHandlers({{MainButton::Grid, &frmMain::mnuGridClick}});
    ConnectEffectCommands();
}

} // namespace glimworth
