// The canvas-editing share of the main window: building its controls, the
// tools toolbar and the mouse on the canvas.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "glimworth/canvas/tools/choose_tool.h"
#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/canvas/selection/marquee_geometry.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/canvas/ui/mouse_codes.h"
#include "glimworth/canvas/ui/selection_marquee.h"
#include "glimworth/canvas/ui/tool_pictures.h"
#include "glimworth/canvas/ui/tools_panel.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

namespace {
// TimerTick runs this often, as well as at each clipboard change.
constexpr int EditTimerInterval = 100; // ms
} // namespace

// Defined here, where CanvasEditing is a complete type, so that the unique_ptr can delete it; the
// header only forward-declares it.
frmMain::~frmMain() = default;

void frmMain::BuildCanvasEditing()
{
    // Must come first: every handler wired below dereferences canvas_.
    canvas_ = std::make_unique<CanvasEditing>(state_, *this, *this);
    CanvasEditing& editing = *canvas_;

    // The tools panel is a child of tbrTools_, so BuildControls and BuildToolbars must have run
    // before this.
    editing.Tools = new ToolsPanel(state_.Drawing, state_.Sel, tbrTools_);
    tbrTools_->addWidget(editing.Tools);
    connect(editing.Tools, &ToolsPanel::ToolClicked, this, &frmMain::tbrToolsButtonClick);
    // Changing the selection mode only redraws when a selection exists.
    connect(editing.Tools, &ToolsPanel::SelectionModeChanged, this, [this] {
        if (state_.Sel.Selected)
            DrawSelection();
    });

    // Both outlines and the marquee are children of picIcon_, so their geometry is in canvas
    // pixels and they move with the canvas.
    editing.Band = new SelectionOutline(picIcon_);
    editing.Band->setObjectName("Selection");
    editing.Border = new SelectionOutline(picIcon_);
    editing.Border->setObjectName("SelectionBorder");
    editing.imgSelection = new SelectionMarquee(picIcon_);
    // A left press hides the fixed border while the drag runs. A right press still starts the
    // drag, then opens the selection pop-up.
    connect(editing.imgSelection, &SelectionMarquee::Pressed, this, [this](Qt::MouseButton button, QPointF at) {
        canvas_->MarqueeHeld = true;
        if (button == Qt::LeftButton)
            canvas_->Border->hide();
        canvas_->Drag.Press(at.x(), at.y());
        if (button == Qt::RightButton)
            Menu(MainMenu::mnuSelectionPopup)->popup(QCursor::pos());
    });
    connect(editing.imgSelection, &SelectionMarquee::Moved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at) {
                canvas_->Drag.Move(ButtonsOf(buttons), ShiftOf(modifiers), at.x(), at.y());
            });
    // On release the marquee is placed again from the selection's final position.
    connect(editing.imgSelection, &SelectionMarquee::Released, this, [this](Qt::MouseButton) {
        canvas_->MarqueeHeld = false;
        canvas_->Drag.Release();
        PlaceMarquee();
    });

    // With tracking, PointerMoved also fires while no button is held, so hovering reaches
    // Pointer.Move.
    picIcon_->setMouseTracking(true);
    // The canvas image is made only when picIcon_ paints.
    picIcon_->SetSource([this] { return PaintCanvasNow(); });
    connect(picIcon_, &ImageBox::PointerPressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at) {
                // KeyGuard watches only from a press to its release.
                canvas_->KeyGuard.Watch();
                canvas_->Pointer.Press(ButtonsOf(button), ShiftOf(modifiers), at.x(), at.y());
            });
    connect(picIcon_, &ImageBox::PointerMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at) {
                canvas_->Pointer.Move(ButtonsOf(buttons), ShiftOf(modifiers), at.x(), at.y());
            });
    connect(picIcon_, &ImageBox::PointerReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at) {
                canvas_->Pointer.Release(ButtonsOf(button), ShiftOf(modifiers), at.x(), at.y());
                canvas_->KeyGuard.StopWatching();
            });

    // Three permanent labels, named StatusPanel2 to StatusPanel4, so their numbers match
    // SetStatusPanel's 2 to 4; the first is at least 150 pixels wide, the others at least 70.
    for (int panel = 0; panel < 3; ++panel) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("StatusPanel%1").arg(panel + 2));
        label->setMinimumWidth(panel == 0 ? 150 : 70);
        statusBar()->addPermanentWidget(label);
        editing.Panels[static_cast<std::size_t>(panel)] = label;
    }

    // The pop-up's Cut, Copy and Paste share the main entries' handlers.
    ConnectHandlers({
        {MenuCommand::mnuUndo, &frmMain::mnuUndoClick},
        {MenuCommand::mnuRepeat, &frmMain::mnuRepeatClick},
        {MenuCommand::mnuCut, &frmMain::mnuCutClick},
        {MenuCommand::mnuCopy, &frmMain::mnuCopyClick},
        {MenuCommand::mnuPaste, &frmMain::mnuPasteClick},
        {MenuCommand::mnuClearSelection, &frmMain::mnuClearSelectionClick},
        {MenuCommand::mnuSelectAll, &frmMain::mnuSelectAllClick},
        {MenuCommand::mnuPopupCut, &frmMain::mnuCutClick},
        {MenuCommand::mnuPopupCopy, &frmMain::mnuCopyClick},
        {MenuCommand::mnuPopupPaste, &frmMain::mnuPasteClick},
    });
    ConnectHandlers({{MainButton::Cut, &frmMain::mnuCutClick},
                     {MainButton::Copy, &frmMain::mnuCopyClick},
                     {MainButton::Paste, &frmMain::mnuPasteClick},
                     {MainButton::Undo, &frmMain::mnuUndoClick},
                     {MainButton::Repeat, &frmMain::mnuRepeatClick}});
    // Hotspot mode shows the crosshair; leaving it gives the tool's pointer back.
    connect(MainToolbarButton(MainButton::Hotspot), &QAction::toggled, this, &frmMain::ApplyCanvasCursor);

    // ClipboardHasPicture is set once now and again at each clipboard change; each time, TimerTick
    // runs at once so the commands follow without waiting for the timer.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto clipboardChanged = [this, clipboard] {
        canvas_->ClipboardHasPicture = ClipboardOffersPicture(clipboard->mimeData());
        TimerTick();
    };
    connect(clipboard, &QClipboard::dataChanged, this, clipboardChanged);
    clipboardChanged();
    editing.Timer = new QTimer(this);
    editing.Timer->setObjectName("Timer");
    connect(editing.Timer, &QTimer::timeout, this, &frmMain::TimerTick);
    editing.Timer->start(EditTimerInterval);

    // Shows the stored tool and sets the cursor once Tools and picIcon_ both exist.
    ToolChanged(static_cast<Tool>(state_.Drawing.ToolIndex));
}

void frmMain::tbrToolsButtonClick(Tool tool) { ChooseTool(state_, *this, *this, tool); }

void frmMain::ToolChanged(Tool tool)
{
    canvas_->Tools->ShowTool(tool);
    ApplyCanvasCursor();
}

void frmMain::ApplyCanvasCursor()
{
    // Hotspot mode overrides the tool's cursor with a crosshair for as long as the Hotspot button
    // is checked.
    if (HotspotMode())
        picIcon_->setCursor(Qt::CrossCursor);
    else
        picIcon_->setCursor(ToolCursor(static_cast<Tool>(state_.Drawing.ToolIndex)));
}

bool frmMain::HotspotMode() const { return MainToolbarButton(MainButton::Hotspot)->isChecked(); }

void frmMain::EndHotspotMode() { MainToolbarButton(MainButton::Hotspot)->setChecked(false); }

void frmMain::SetStatusPanel(int panel, const std::string& text)
{
    // Panels 2 to 4 map to Panels[0] to Panels[2], so panel 3 goes to Panels[1]; any other number
    // is ignored.
    if (panel >= 2 && panel <= 4)
        canvas_->Panels[static_cast<std::size_t>(panel - 2)]->setText(QString::fromStdString(text));
}

void frmMain::ShowBand(int left, int top, int maxX, int maxY)
{
    // MarqueeRect turns image-pixel bounds into a widget rectangle using the pixel size; raise
    // keeps the band above the canvas's other outlines.
    canvas_->Band->setGeometry(MarqueeRect(left, top, maxX, maxY, state_.Drawing.PixelSize));
    canvas_->Band->show();
    canvas_->Band->raise();
}

void frmMain::HideBand() { canvas_->Band->hide(); }

} // namespace glimworth
