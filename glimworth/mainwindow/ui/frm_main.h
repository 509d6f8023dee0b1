#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <QMainWindow>

#include "glimworth/canvas/canvas_view.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/control_table.h"
#include "glimworth/mainwindow/main_keys.h"
#include "glimworth/mainwindow/preview_painter.h"
#include "glimworth/mainwindow/shell_windows.h"
#include "glimworth/mainwindow/start_up.h"
#include "glimworth/mainwindow/ui/main_commands.h"
#include "glimworth/mainwindow/window_layout.h"
#include "glimworth/mainwindow/window_settings.h"
#include "glimworth/services/questions.h"
#include "platform/opener.h"
#include "platform/program_launcher.h"
#include "glimworth/wizards/ui/wizard_context.h"

class QAction;
class QDockWidget;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPixmap;
class QScrollBar;
class QToolBar;

namespace glimworth {

class ColourPanel;
class IconListWidget;
class ImageBox;
class InspectorPanel;
class WorkGate;
class frmWorking;
enum class FixMode : int16_t;
struct CanvasEditing;

// The editor's main window: the zoomed canvas, the actual-size preview, the
// image list, the menus and toolbars. It shows what the document layer holds
// and is told of changes through DocumentView. One class, several files in this folder:
// frm_main.cpp (controls), frm_main_menus.cpp, frm_main_layout.cpp,
// frm_main_canvas.cpp, frm_main_zoom.cpp, frm_main_icon_list.cpp,
// frm_main_switch.cpp, frm_main_startup.cpp (start-up and closing),
// frm_main_settings.cpp (window settings and recent files),
// frm_main_file_commands.cpp (New, Open, Save, Save As, Close),
// frm_main_dialog_launchers.cpp (Properties, Preview, Sequence),
// frm_main_image_commands.cpp, frm_main_inspector.cpp, frm_main_export.cpp,
// frm_main_toolbar.cpp, frm_main_keys.cpp, frm_main_modes.cpp,
// frm_main_launchers.cpp, frm_main_effects.cpp (the Effects menu and the
// nudge keys); canvas editing:
// frm_main_canvas_input.cpp (tools and the pointer), frm_main_selection.cpp,
// frm_main_clipboard.cpp, frm_main_undo.cpp, frm_main_text_tool.cpp; the
// colour panel in frm_main_colours.cpp; the wizards in
// frm_main_wizard_launchers.cpp; frm_main_shell.cpp (the shell's dialogs and
// their commands).
class frmMain : public QMainWindow, public DocumentView, public CanvasView {
    Q_OBJECT
public:
    static constexpr int MainToolbarButtons = 20;

    explicit frmMain(EditorState& state, QWidget* parent = nullptr);
    ~frmMain() override;

    // The document commands the window runs from start-up, the recent-file
    // entries and closing.
    struct DocumentCommands {
        OpenDocumentCommand OpenDocument;
        // Asks whether to save unsaved changes (saving on Yes); AnswerYes,
        // AnswerNo or AnswerCancel. Unset: nothing to ask.
        std::function<int16_t()> AskSaveChanges;
    };
    void SetDocumentCommands(DocumentCommands commands) { commands_ = std::move(commands); }

    // Start-up and closing. StartUp shows the window; its result tells the
    // caller whether to go on and which later dialogs are due.
    StartUpEnd StartUp(Questions& questions, const StartUpEnvironment& environment);
    void mnuExitClick() { close(); }
    void FormUnload() { close(); }

    // Window settings and recent files.
    void LoadSettings();
    void SaveSettings();
    void LoadRecentList() override;
    void RMenu(int index);
    void mnuRecentClick(int index);

    // Layout: places every control for the window's size and the current
    // image, chooses the zoom, and redraws.
    void FormResize();

    // Canvas and preview.
    void RedrawIcon(bool showSelection, bool noPreview) override;
    void DrawIcon(bool showSelection) override;
    void RedrawPreview();

    // Image list.
    void BuildIconList(bool drawNew) override;
    void DrawIconEntry(int index, bool highlight) override;
    void ArrangeIconList();
    void SetIconListCaption();
    void OptIconClick(int index) override;
    void ImagesChanged(bool selectLast) override;
    void ScrollTop() override;
    void ScrollBottom();

    // Image switching and modes.
    void SwitchIcon();
    void ModeChanged() override;
    void CaptionChanged() override;
    void SetStatusText(const std::string& text) override;
    void AppendSaveLog(const std::string& line) override;
    void PumpEvents() override;

    // File commands. They ask the user through questions, which the window
    // is given from outside (tests give scripted answers); until then the
    // commands do nothing. SetQuestions also sets the document commands.
    void SetQuestions(Questions& questions);
    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCloseClick();
    void SetBusy(bool busy) override;

    // Zoom and grid.
    void CheckPixelSize();
    void CheckAuto();
    void UncheckAuto();
    void mnuAutoClick();
    void mnuZoomInClick();
    void mnuZoomOutClick();
    void mnuNormalZoomClick();
    void mnuGridClick();

    // Preview background.
    void mnuPreviewGridClick() { SetPreviewBackground(PreviewBackground::Grid); }
    void mnuPreviewWhiteClick() { SetPreviewBackground(PreviewBackground::White); }
    void mnuPreviewTransparentClick() { SetPreviewBackground(PreviewBackground::Transparent); }

    // The shell's dialogs: the splash, the start-up dialogs, the start
    // dialog behind New, Print, Preferences, Check for Update and About.
    // Until they are given, start-up shows none of them and the four
    // commands stay disabled.
    void SetShellWindows(ShellWindows& windows);
    bool ShowStartDialog() override;
    void mnuPrintClick();
    void mnuUpdateClick();
    void mnuAboutClick();
    // The banner picture that the shell's dialogs show.
    QPixmap Banner() const;

    int16_t PixelSize() const { return state_.Drawing.PixelSize; }
    bool FitInWindow() const { return fitInWindow_; }
    bool ShowGrid() const { return showGrid_; }
    int16_t HighlightedIcon() const { return highlightedIcon_; }
    const WindowLayout& Layout() const { return layout_; }
    // Colour panel: DoColor makes a colour (RGB or special) with an alpha
    // the fore (button 1) or back (2) colour and shows it in the panel.
    void DoColor(int32_t color, int32_t alpha, int16_t button) override;
    void mnuColorHexClick();
    void mnuColorLongClick();
    void picBackgroundClick();

    // Document dialogs: Properties, Preview Icon (images up to 64 x 64),
    // Preview Animated Cursor and the sequence editor.
    void mnuPropertiesClick();
    void mnuPreviewClick();
    void mnuPreviewANIClick();
    void ShowSeq();

    // The menus, their entries and the main toolbar's buttons (separators
    // included), made with the window.
    QMenu* Menu(MainMenu menu) const { return menus_[menu]; }
    QAction* Action(MenuCommand command) const { return menuEntries_[command]; }
    QAction* MainToolbarButton(MainButton button) const { return mainButtons_[button]; }

    // Canvas editing: the tools, the floating selection, the clipboard, undo.
    void tbrToolsButtonClick(Tool tool);
    void mnuUndoClick();
    void mnuRepeatClick();
    void mnuCutClick();
    void mnuCopyClick();
    void mnuPasteClick();
    void mnuClearSelectionClick();
    void mnuSelectAllClick();
    void TimerTick();
    void DrawSelection() override;
    void UndoRepeatChanged() override;
    void SetStatusPanel(int panel, const std::string& text) override;
    void ShowBand(int left, int top, int maxX, int maxY) override;
    void HideBand() override;
    void ToolChanged(Tool tool) override;
    bool HotspotMode() const override;
    void EndHotspotMode() override;
    bool ShowTextDialog() override;

    // The wizards (frm_main_wizard_launchers.cpp). ShowConvertWizard and
    // ShowTemplateEditor are what the start dialog, the request welcome and
    // the preferences open: the first returns whether it made icons, the
    // second (for the TemplateFile "NEW" or a path) whether it wrote the
    // template.
    void mnuCreateFolderIconClick();
    void mnuFolderClick();
    void mnuFaviconClick();
    bool ShowConvertWizard();
    bool ShowTemplateEditor();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildToolbars();
    void ConnectCommands();
    // Each handler runs when its menu entry or toolbar button is chosen;
    // with enable, the entries that waited disabled for it are enabled too.
    using Handler = void (frmMain::*)();
    void ConnectHandlers(std::initializer_list<std::pair<MenuCommand, Handler>> handlers, bool enable = false);
    void ConnectHandlers(std::initializer_list<std::pair<MainButton, Handler>> handlers, bool enable = false);
    void ConnectDialogLaunchers();

    LayoutInput CurrentLayoutInput() const;
    void PlaceToolbars();
    void ApplyLayout();
    void vsrIconChange(int value);
    void hsrIconChange(int value);
    void MoveCanvas();

    void optIconMouseDown(int index, Qt::MouseButton button);
    void ScrollIconList(bool toBottom);
    // The click action of an entry, and the list scrolled to show an entry.
    void ClickIconEntry(int index);
    void ShowIconEntry(int index);
    void txtDelayChange(int index);
    void ResetUndosRepeats();
    void SetPreviewBackground(PreviewBackground background);
    void ApplyPlacement(const WindowPlacement& placement);
    WindowPlacement CurrentPlacement() const;
    bool QueryUnload();
    void BuildColourPanel();
    void ConnectWizardLaunchers();
    WizardContext MakeWizardContext();

    // Effects (frm_main_effects.cpp): the Effects menu, its pop-up entries
    // and the nudge keys.
    void ConnectEffectCommands();
    void mnuBrightnessClick();
    void DrawAdjustPreview();
    void mnuResizeClick();
    void mnuRotateSelectionClick();

    EditorState& state_;
    Questions* questions_ = nullptr;
    DocumentCommands commands_;
    bool unloading_ = false; // closing was agreed: a further close asks nothing
    bool fitInWindow_ = true;
    bool showGrid_ = false;
    int16_t highlightedIcon_ = 0;
    PreviewColors previewColors_{DrawingState::GridColor1, DrawingState::GridColor2};
    WindowLayout layout_;

    QWidget* client_ = nullptr;
    QToolBar* tbrMain_ = nullptr;
    QToolBar* tbrTools_ = nullptr;
    ControlTable<MainMenu, QMenu, static_cast<std::size_t>(MainMenu::Count)> menus_{"menu"};
    ControlTable<MenuCommand, QAction, static_cast<std::size_t>(MenuCommand::Count)> menuEntries_{"menu entry"};
    ControlTable<MainButton, QAction, MainToolbarButtons, static_cast<int>(MainButton::New)> mainButtons_{
        "main toolbar button"};
    QLabel* statusPanel_ = nullptr;
    QLabel* lblIconInformation_ = nullptr;
    QWidget* picBackground_ = nullptr;
    ImageBox* picIcon_ = nullptr;
    QWidget* picIconShadow_ = nullptr;
    QFrame* optIconShadow_ = nullptr;
    QScrollBar* vsrIcon_ = nullptr;
    QScrollBar* hsrIcon_ = nullptr;
    QWidget* scrBlock_ = nullptr;
    QLabel* lblIconPreview_ = nullptr;
    QLabel* lblPreviewBack_ = nullptr;
    QFrame* picPreviewBox_ = nullptr;
    ImageBox* picPreview_ = nullptr;
    QWidget* picColorBox_ = nullptr;
    QWidget* picInspector_ = nullptr;
    QLabel* lblIconList_ = nullptr;
    IconListWidget* picIcons_ = nullptr;
    QDockWidget* logDock_ = nullptr;
    QListWidget* lstLog_ = nullptr;
    ColourPanel* colourPanel_ = nullptr;

    // Canvas editing.
    void BuildCanvasEditing();
    QImage PaintCanvasNow() const;
    void PlaceMarquee();
    void ApplyCanvasCursor();
    std::unique_ptr<CanvasEditing> canvas_;

public:
    // Image commands (frm_main_image_commands.cpp).
    void mnuAddIconClick();
    void mnuDeleteIconClick();
    void mnuAttributesClick();
    void mnuSortClick();
    void mnuCheckIconClick();
    void mnuCopyAllClick();
    void mnuCopySizeClick();
    void mnuCopyFormatClick();

    // The Icon Inspector (frm_main_inspector.cpp): the panel, its template
    // box and its report.
    void DoReports() override;
    void LoadTemplateList();
    void LoadDefaultTemplate();
    int CurrentTemplate() const override { return currentTemplate_; }
    void SelectTemplate(int index) override;
    void mnuInspectorClick();
    void lblCloseInspectorClick();
    void cmdFixClick();
    FixMode CurrentFixMode() const { return fixMode_; }
    InspectorPanel* Inspector() const { return inspector_; }

    // Export, import and the progress window (frm_main_export.cpp).
    void mnuExportCurrentClick();
    void mnuExportClick();
    void mnuImportImageClick();
    void ShowWorking(bool show) override;
    void SetProgressMax(double max) override;
    void UpdateProgress(double value, bool add) override;

    // The main toolbar, the status bar and the keys (frm_main_toolbar.cpp,
    // frm_main_keys.cpp). Status-bar panels count from 1.
    void tbrMainButtonClick(MainButton button);
    QString StatusPanelText(int panel) const;
    void ClearStatusBar();
    void RunKeyCommand(KeyCommand command);

    // Set Hotspot (frm_main_modes.cpp): hotspot mode lasts while the toolbar's
    // Hotspot button is pressed.
    void mnuSetHotspotClick();

    // Launchers (frm_main_launchers.cpp).
    // Where help pages, web pages and the icon customizer are opened; by
    // default the desktop's opener and the program's own folder.
    struct ShellServices {
        platform::Opener* Opener = nullptr;
        platform::ProgramLauncher* Launcher = nullptr;
        std::string HelpFolder;
        std::string ProgramFolder;
        // The folders of the built-in and the user's templates; empty: the
        // standard ones.
        std::string BuiltInTemplatesFolder;
        std::string UserTemplatesFolder;
    };
    void SetShellServices(const ShellServices& services);
    void UpdateWeb();
    void mnuOptionsClick();
    void mnuCustomizeIconsClick();

private:
    void ConnectImageCommands();
    void BuildInspector();
    void BuildStatusPanels();
    void BuildToolbarPictures();
    void ConnectMainToolbar();
    void ConnectKeys();
    void ConnectLaunchers();
    // Opens a help topic through the shell services' opener and help folder.
    void ShowHelp(const std::string& topic);
    void ConnectListAndPreviewPresses();
    void IconDropped(int from, int to);
    void cboTemplatesClick(int index);
    void FillTemplateBox();
    bool CommandsReady() const { return questions_ != nullptr; }
    frmWorking& Working(); // the progress window, made on first use

    InspectorPanel* inspector_ = nullptr;
    FixMode fixMode_{};
    int currentTemplate_ = 0;
    std::array<QLabel*, 4> statusPanels_{};
    QToolBar* tbrFavicon_ = nullptr;
    frmWorking* working_ = nullptr;
    WorkGate* work_ = nullptr; // keeps the user out while document work runs
    platform::DesktopOpener desktopOpener_;
    platform::DetachedLauncher detachedLauncher_;
    ShellServices shell_;
    ShellWindows noShellWindows_;
    ShellWindows* shellWindows_ = &noShellWindows_;
    QLabel* imgBanner_ = nullptr;
};

} // namespace glimworth
