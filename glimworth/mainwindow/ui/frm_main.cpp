/*
 * Builds the main window's widgets and wires them to its handlers. The constructor runs the build
 * steps in a fixed order. Menus and toolbars come before the controls, which move both toolbars
 * into the client widget. The controls come before canvas editing, which hangs its outlines and
 * pointer handlers on picIcon_. ConnectHandlers links menu entries or toolbar buttons to member
 * handlers through one shared loop. eventFilter catches presses on the preview caption's glyph and
 * opens the preview menu.
 */
#include "glimworth/mainwindow/ui/frm_main.h"

#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/mainwindow/window_caption.h"
#include "glimworth/services/ui/image_box.h"
#include "glimworth/services/ui/work_gate.h"

namespace glimworth {

namespace {
// Returns the same pointer with its own type, so a control can be made, named and stored in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// A plain widget painted in one colour: the palette's Window role is set, and autoFillBackground
// makes Qt paint that colour before any children.
QWidget* FilledBox(QWidget* parent, const char* name, const QColor& color)
{
    auto* box = Named(new QWidget(parent), name);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, color);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    return box;
}
} // namespace

frmMain::frmMain(EditorState& state, QWidget* parent) : QMainWindow(parent), state_(state)
{
    setObjectName("frmMain");
    // Made first, so that PumpEvents, which forwards to it, has a gate from the start.
    work_ = new WorkGate(*this);
    BuildMenus();
    BuildToolbars();
    BuildControls();
    ConnectCommands();
    ConnectDialogLaunchers();
    BuildCanvasEditing();
    ConnectImageCommands();
    // Sets the title from the current document at once, rather than waiting for the first change
    // notice.
    CaptionChanged();
}

void frmMain::BuildControls()
{
    client_ = Named(new QWidget(this), "client");
    setCentralWidget(client_);
    // Needs both toolbars to exist already, so BuildToolbars must run before this; reparenting
    // puts them among the client widget's children.
    tbrMain_->setParent(client_);
    tbrTools_->setParent(client_);

    statusPanel_ = new QLabel(this);
    statusBar()->setObjectName("StatusBar");
    // Stretch 1 lets this text panel take the spare width, while the permanent panels added later
    // by canvas editing keep their minimum widths.
    statusBar()->addWidget(statusPanel_, 1);

    lblIconInformation_ = Named(new QLabel(client_), "lblIconInformation");
    picBackground_ = FilledBox(client_, "picBackground", Qt::white);
    optIconShadow_ = Named(new QFrame(picBackground_), "optIconShadow");
    // A raised panel with a 2-pixel frame; it starts hidden.
    optIconShadow_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    optIconShadow_->setLineWidth(2);
    optIconShadow_->setAutoFillBackground(true);
    optIconShadow_->hide();
    picIconShadow_ = FilledBox(picBackground_, "picIconShadow", QColor(120, 120, 120));
    picIcon_ = Named(new ImageBox(picBackground_), "picIcon");
    vsrIcon_ = Named(new QScrollBar(Qt::Vertical, picBackground_), "vsrIcon");
    hsrIcon_ = Named(new QScrollBar(Qt::Horizontal, picBackground_), "hsrIcon");
    scrBlock_ = FilledBox(picBackground_, "scrBlock", palette().color(QPalette::Window));
    // Both scroll bars and the block between them start hidden.
    for (QWidget* hidden : {static_cast<QWidget*>(vsrIcon_), static_cast<QWidget*>(hsrIcon_), scrBlock_})
        hidden->hide();
    // Moving either scroll bar calls its handler with the new value.
    connect(vsrIcon_, &QScrollBar::valueChanged, this, &frmMain::vsrIconChange);
    connect(hsrIcon_, &QScrollBar::valueChanged, this, &frmMain::hsrIconChange);

    lblIconPreview_ = Named(new QLabel("Preview:", client_), "lblIconPreview");
    lblPreviewBack_ = Named(new QLabel(QString(QChar(0x25BE)), client_), "lblPreviewBack");
    lblPreviewBack_->setAlignment(Qt::AlignCenter);
    // This window filters the glyph label's events; see eventFilter for what a press does.
    lblPreviewBack_->installEventFilter(this);
    picPreviewBox_ = Named(new QFrame(client_), "picPreviewBox");
    picPreviewBox_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picPreview_ = Named(new ImageBox(picPreviewBox_), "picPreview");
    picColorBox_ = Named(new QWidget(client_), "picColorBox");
    BuildColourPanel();
    picInspector_ = Named(new QWidget(client_), "picInspector");
    lblIconList_ = Named(new QLabel("Icon List:", client_), "lblIconList");
    picIcons_ = new IconListWidget(client_);
    // Presses and delay edits in the image strip go to the window's handlers.
    connect(picIcons_->Strip(), &IconStrip::EntryPressed, this, &frmMain::optIconMouseDown);
    connect(picIcons_->Strip(), &IconStrip::DelayEdited, this, &frmMain::txtDelayChange);
    // Leaving a delay field marks the document as changed, whether or not a value was edited.
    connect(picIcons_->Strip(), &IconStrip::DelayLeft, this, [this] { state_.Document.Saved = false; });
    // The save log: trace lines of the save commands, shown by a switch.
    logDock_ = Named(new QDockWidget("Log", this), "logDock");
    lstLog_ = Named(new QListWidget(logDock_), "lstLog");
    logDock_->setWidget(lstLog_);
    addDockWidget(Qt::BottomDockWidgetArea, logDock_);
    // The log dock is docked at the bottom but starts hidden.
    logDock_->hide();

    // Only a right-button press on the preview opens the preview pop-up, at the pointer's screen
    // position.
    connect(picPreview_, &ImageBox::MousePressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            Menu(MainMenu::mnuPreviewPopup)->popup(QCursor::pos());
    });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The glyph at the end of the preview caption opens the preview menu.
    if (watched == lblPreviewBack_ && event->type() == QEvent::MouseButtonPress) {
        Menu(MainMenu::mnuPreviewPopup)->popup(QCursor::pos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {
// Shared by both ConnectHandlers overloads: find turns each key into its QAction, and the window
// is the connection's context, so the link ends when the window is destroyed.
template <typename Key, typename Handler, typename Find>
void ConnectEach(frmMain& window, std::initializer_list<std::pair<Key, Handler>> handlers, bool enable, Find find)
{
    for (const auto& [key, handler] : handlers) {
        QAction* action = find(key);
        // QAction::triggered carries a bool that the no-argument handler ignores, which Qt allows.
        QObject::connect(action, &QAction::triggered, &window, handler);
        // Entries can start disabled; only with enable does connecting a handler also enable them.
        if (enable)
            action->setEnabled(true);
    }
}
} // namespace

void frmMain::ConnectHandlers(std::initializer_list<std::pair<MenuCommand, Handler>> handlers, bool enable)
{
    // The two overloads differ only in how a key is looked up: menu commands through Action,
    // toolbar buttons through MainToolbarButton.
    ConnectEach(*this, handlers, enable, [this](MenuCommand command) { return Action(command); });
}

void frmMain::ConnectHandlers(std::initializer_list<std::pair<MainButton, Handler>> handlers, bool enable)
{
    ConnectEach(*this, handlers, enable, [this](MainButton button) { return MainToolbarButton(button); });
}

void frmMain::CaptionChanged() { setWindowTitle(QString::fromStdString(WindowCaption(state_.Document))); }

void frmMain::SetStatusText(const std::string& text) { statusPanel_->setText(QString::fromStdString(text)); }

void frmMain::PumpEvents() { work_->Pump(); }

} // namespace glimworth
