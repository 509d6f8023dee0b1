#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <QMainWindow>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/preview_painter.h"
#include "glimworth/mainwindow/window_layout.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;

namespace glimworth {

class IconListWidget;
class ImageBox;

// The editor's main window: the zoomed canvas, the actual-size preview, the
// image list, the menus and toolbars. It shows what the document layer holds
// and is told of changes through DocumentView. One class, several files:
// frm_main.cpp (controls), frm_main_menus.cpp, frm_main_layout.cpp,
// frm_main_canvas.cpp, frm_main_zoom.cpp, frm_main_icon_list.cpp,
// frm_main_switch.cpp.
class frmMain : public QMainWindow, public DocumentView {
    Q_OBJECT
public:
    static constexpr int MainToolbarButtons = 20;

    explicit frmMain(EditorState& state, QWidget* parent = nullptr);

    // Layout: places every control for the window's size and the current
    // image, chooses the zoom, and redraws.
    void FormResize();

    // Canvas and preview.
    void RedrawIcon(bool showSelection, bool noPreview) override;
    void DrawIcon(bool showSelection);
    void RedrawPreview();

    // Image list.
    void BuildIconList(bool drawNew) override;
    void DrawIconEntry(int index, bool highlight) override;
    void ArrangeIconList();
    void SetIconListCaption();
    void OptIconClick(int index) override;
    void ImagesChanged(bool selectLast) override;
    void ScrollTop();
    void ScrollBottom();

    // Image switching and modes.
    void SwitchIcon();
    void ModeChanged() override;
    void CaptionChanged() override;
    void SetStatusText(const std::string& text) override;
    void PumpEvents() override;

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

    int16_t PixelSize() const { return state_.Drawing.PixelSize; }
    bool FitInWindow() const { return fitInWindow_; }
    bool ShowGrid() const { return showGrid_; }
    int16_t HighlightedIcon() const { return highlightedIcon_; }
    const WindowLayout& Layout() const { return layout_; }
    // Button 1..20 of the main toolbar (separators included).
    QAction* MainToolbarButton(int index) const { return mainButtons_[static_cast<std::size_t>(index - 1)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildToolbars();
    void ConnectCommands();
    QAction* Action(const char* name) const;
    QMenu* Menu(const char* name) const;

    LayoutInput CurrentLayoutInput() const;
    void PlaceToolbars();
    void ApplyLayout();
    void vsrIconChange(int value);
    void hsrIconChange(int value);
    void MoveCanvas();

    void optIconMouseDown(int index, Qt::MouseButton button);
    void txtDelayChange(int index);
    void ResetUndosRepeats();
    void SetPreviewBackground(PreviewBackground background);

    EditorState& state_;
    bool fitInWindow_ = true;
    bool showGrid_ = false;
    bool shapePreview_ = false; // a dragged shape's preview lives in the selection buffer
    int16_t highlightedIcon_ = 0;
    PreviewColors previewColors_{DrawingState::GridColor1, DrawingState::GridColor2};
    WindowLayout layout_;

    QWidget* client_ = nullptr;
    QToolBar* tbrMain_ = nullptr;
    QToolBar* tbrTools_ = nullptr;
    std::array<QAction*, MainToolbarButtons> mainButtons_{};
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
};

} // namespace glimworth
