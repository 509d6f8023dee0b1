#pragma once

namespace glimworth {

// The main window's menus: the menu bar's menus, their submenus and the
// pop-up menus. Each value is named as its menu's object; the menu tables
// (frm_main_menus.cpp) give each its caption.
enum class MainMenu {
    mnuFile,
    mnuImportExport,
    mnuEdit,
    mnuView,
    mnuPreviewPopup,
    mnuIcon,
    mnuPush,
    mnuEffects,
    mnuMenuColorize,
    mnuFilpRotate,
    mnuNudge,
    mnuTools,
    mnuHelp,
    mnuPopup,
    mnuIconListPopup,
    mnuSelectionPopup,
    mnuPopupFlipRotate,
    mnuColorPopup,
    Count
};

// The entries of those menus, named as their objects; the menu tables give
// each its caption and shortcut.
enum class MenuCommand {
    // File
    mnuNew,
    mnuOpen,
    mnuSave,
    mnuSaveAs,
    mnuClose,
    mnuImportImage,
    mnuExportCurrent,
    mnuExport,
    mnuProperties,
    mnuPrint,
    mnuRecent1,
    mnuRecent2,
    mnuRecent3,
    mnuRecent4,
    mnuExit,
    // Edit
    mnuUndo,
    mnuRepeat,
    mnuCut,
    mnuCopy,
    mnuPaste,
    mnuClearSelection,
    mnuSelectAll,
    mnuOptions,
    // View
    mnuGrid,
    mnuPreview,
    mnuPreviewGrid,
    mnuPreviewWhite,
    mnuPreviewTransparent,
    mnuPreviewANI,
    mnuInspector,
    mnuAuto,
    mnuNormalZoom,
    mnuZoomIn,
    mnuZoomOut,
    // Icon
    mnuAddIcon,
    mnuDeleteIcon,
    mnuAttributes,
    mnuSort,
    mnuCheckIcon,
    mnuCopyAll,
    mnuCopySize,
    mnuCopyFormat,
    mnuSetHotspot,
    mnuSeq,
    // Effects
    mnuBrightness,
    mnuInvert,
    mnuColorize,
    mnuColorizeAll,
    mnuGreyscale,
    mnuTwoTone,
    mnuBlur,
    mnuSharpen,
    mnuSmooth,
    mnuDropShadow,
    mnuFlipHorizontal,
    mnuFlipVertical,
    mnuRotateClockwise,
    mnuRotateCounterClockwise,
    mnuNudgeLeft,
    mnuNudgeUp,
    mnuNudgeRight,
    mnuNudgeDown,
    mnuResize,
    mnuRotateSelection,
    // Tools
    mnuFavicon,
    mnuCreateFolderIcon,
    mnuFolder,
    mnuCustomizeIcons,
    // Help
    mnuHelpTopics,
    mnuTutorial,
    mnuContactUs,
    mnuUpdate,
    mnuAbout,
    // The pop-up menus
    mnuAddIconPopup,
    mnuDeleteIconPopup,
    mnuAttributesPopup,
    mnuIconListPopupAddIcon,
    mnuPopupCut,
    mnuPopupCopy,
    mnuPopupPaste,
    mnuPopupResizeSelection,
    mnuPopupRotateSelection,
    mnuPopupFlipHorizontal,
    mnuPopupFlipVertical,
    mnuPopupRotateClockwise,
    mnuPopupRotateCounterclockwise,
    mnuPopupBrightness,
    mnuPopupInvertColors,
    mnuPopupColorize,
    mnuPopupGreyscale,
    mnuPopupBlur,
    mnuPopupSharpen,
    mnuPopupSmooth,
    mnuPopupTwoTone,
    mnuColorHex,
    mnuColorLong,
    Count
};

// The File menu's recent-file entries, the most recent first.
inline constexpr MenuCommand RecentFileEntries[] = {MenuCommand::mnuRecent1, MenuCommand::mnuRecent2,
                                                MenuCommand::mnuRecent3, MenuCommand::mnuRecent4};

// The main toolbar's buttons by position, counted from 1 as the toolbar
// counts them. A separator holds a position of its own and closes the group
// before it.
enum class MainButton {
    New = 1,
    Open,
    Save,
    FileSeparator,
    Cut,
    Copy,
    Paste,
    ClipboardSeparator,
    Undo,
    Repeat,
    UndoSeparator,
    AddIcon,
    DeleteIcon,
    ImageSeparator,
    Preview,
    Grid,
    ViewSeparator,
    Sequence,
    Hotspot,
    PreviewANI
};

} // namespace glimworth
