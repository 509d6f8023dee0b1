/*
 * Places the main window's widgets. FormResize runs on every resize: it sets the toolbars, gathers
 * sizes and view state into a LayoutInput, and lets ComputeWindowLayout work out every rectangle
 * from that input and the previous layout_. ApplyLayout then copies the result onto the widgets
 * before the icon is redrawn. The canvas scroll bars change only layout_'s canvas and plate
 * positions and move those two widgets, without recomputing the layout.
 */
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "glimworth/mainwindow/icon_list_entry.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/mainwindow/zoom.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

namespace {
// Fractional positions go to the nearest pixel.
QRect Pixels(const QRectF& rect) { return rect.toRect(); }

void ApplyRange(QScrollBar* bar, const ScrollBarLayout& layout)
{
    bar->setGeometry(layout.Geometry);
    bar->setEnabled(layout.Enabled);
    bar->setMaximum(layout.Maximum);
}

void ApplyCanvasBar(QScrollBar* bar, const ScrollBarLayout& layout)
{
    const QSignalBlocker quiet(bar); // the layout has already placed the canvas for this value
    ApplyRange(bar, layout);
    bar->setVisible(layout.Visible);
    // The value is set after ApplyRange because a scroll bar clamps its value to its current
    // range; set first, a value above the old maximum would be cut down.
    bar->setValue(layout.Value);
}
} // namespace

// The window's client area holds the two toolbars; the status bar is below it.
LayoutInput frmMain::CurrentLayoutInput() const
{
    LayoutInput input;
    input.ClientWidth = client_->width();
    input.ClientHeight = client_->height() + statusBar()->height();
    input.OuterHeight = frameGeometry().height();
    input.MainToolbarHeight = tbrMain_->height();
    input.ToolsToolbarWidth = tbrTools_->width();
    input.StatusBarHeight = statusBar()->height();
    input.InspectorVisible = picInspector_->isVisibleTo(this);
    input.FitInWindow = fitInWindow_;
    input.PixelSize = state_.Drawing.PixelSize;
    input.IconListHeight = GetIconListHeight(state_.Document);
    return input;
}

void frmMain::PlaceToolbars()
{
    // The main toolbar's height is the background's top less one label height and 3 pixels. The
    // tools toolbar fills the client height beneath it and stops 8 pixels short of the
    // background's left edge.
    const int toolbarHeight = design::BackgroundTop - design::LabelHeight - 3;
    tbrMain_->setGeometry(0, 0, client_->width(), toolbarHeight);
    tbrTools_->setGeometry(0, toolbarHeight, design::BackgroundLeft - 8, client_->height() - toolbarHeight);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void frmMain::FormResize()
{
    PlaceToolbars();
    // Toolbars are placed first because CurrentLayoutInput reads their sizes. The old layout_ is
    // passed in as well, and the pixel size the new layout chooses becomes the drawing's pixel
    // size before the icon is redrawn.
    layout_ = ComputeWindowLayout(CurrentLayoutInput(), state_.Document, layout_);
    state_.Drawing.PixelSize = layout_.PixelSize;
    IconDocument& document = state_.Document;
    // The current icon's extent is refreshed only when it has an image; otherwise CurMaxX and
    // CurMaxY keep their values.
    if (document.HasImage(document.CurrentIcon)) {
        document.CurMaxX = document.Info(document.CurrentIcon).MaxX;
        document.CurMaxY = document.Info(document.CurrentIcon).MaxY;
    }
    ApplyLayout();
    RedrawIcon(state_.Sel.Selected, false);
    update();
}

void frmMain::ApplyLayout()
{
    lblIconInformation_->setGeometry(layout_.lblIconInformation);
    lblIconInformation_->setText(QString::fromStdString(layout_.IconInformation));
    picBackground_->setGeometry(layout_.picBackground);
    picIcon_->setGeometry(Pixels(layout_.picIcon));
    picIconShadow_->setGeometry(Pixels(layout_.picIconShadow));
    // The canvas shadow shows only when the canvas itself would show inside the background.
    picIconShadow_->setVisible(picIcon_->isVisibleTo(picBackground_));
    optIconShadow_->setGeometry(Pixels(layout_.optIconShadow));
    optIconShadow_->setVisible(layout_.vsrIcon.Visible);
    ApplyCanvasBar(vsrIcon_, layout_.vsrIcon);
    ApplyCanvasBar(hsrIcon_, layout_.hsrIcon);
    scrBlock_->setGeometry(layout_.scrBlock);
    scrBlock_->setVisible(layout_.scrBlockVisible);
    // Because they are raised last, the scroll bars and the block stay above the widgets placed
    // before them.
    for (QWidget* onTop : {static_cast<QWidget*>(vsrIcon_), static_cast<QWidget*>(hsrIcon_), scrBlock_})
        onTop->raise();

    lblIconPreview_->setGeometry(layout_.lblIconPreview);
    lblPreviewBack_->setGeometry(layout_.lblPreviewBack);
    picPreviewBox_->setGeometry(layout_.picPreviewBox);
    picColorBox_->setGeometry(layout_.picColorBox);
    if (picInspector_->isVisibleTo(this))
        picInspector_->setGeometry(layout_.picInspector);
    lblIconList_->setGeometry(layout_.lblIconList);
    picIcons_->setGeometry(layout_.picIcons);
    // The icon list's bar gets only its geometry, enabled state and maximum; its value stays as
    // the list left it.
    ApplyRange(picIcons_->ScrollBar(), layout_.scrIcons);
}

// The canvas scroll bars move the canvas and its plate; nothing is repainted.
void frmMain::vsrIconChange(int value)
{
    layout_.vsrIcon.Value = value;
    layout_.picIcon.moveTop(CanvasScrollPosition(value));
    // The plate stays 2 pixels above and to the left of the canvas: a canvas at top 40 puts the
    // plate at 38.
    layout_.optIconShadow.moveTop(layout_.picIcon.top() - 2);
    MoveCanvas();
}

void frmMain::hsrIconChange(int value)
{
    layout_.hsrIcon.Value = value;
    layout_.picIcon.moveLeft(CanvasScrollPosition(value));
    layout_.optIconShadow.moveLeft(layout_.picIcon.left() - 2);
    MoveCanvas();
}

void frmMain::MoveCanvas()
{
    picIcon_->move(Pixels(layout_.picIcon).topLeft());
    optIconShadow_->move(Pixels(layout_.optIconShadow).topLeft());
}

} // namespace glimworth
