/*
 * Builds the colour panel inside picColorBox_ and connects it to the main window. Picking a colour
 * opens the colour dialog, the panel's status text goes to status panel 2, and a swatch menu
 * request opens the colour pop-up at the cursor. The pop-up's two copy commands put a colour on
 * the clipboard as text, one in hex form and one in long form. A left press on the background
 * beside the canvas runs picBackgroundClick.
 */
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "glimworth/canvas/colours/colour_panel_state.h"
#include "glimworth/canvas/ui/colour_panel.h"
#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/mainwindow/ui/event_hook.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/colour_texts.h"

namespace glimworth {

void frmMain::BuildColourPanel()
{
    colourPanel_ = new ColourPanel(state_, *this, picColorBox_);
    colourPanel_->resize(layout_.picColorBox.size());
    // The picker changes the colour in place. With no Questions object it cannot show the dialog,
    // so it answers InverseColor instead.
    colourPanel_->SetColourPicker([this](int32_t& dialogColor) {
        if (questions_)
            frmColors::Pick(dialogColor, *questions_, state_.UseNewFont, this);
        else
            dialogColor = InverseColor;
    });
    connect(colourPanel_, &ColourPanel::StatusTextChanged, this,
            [this](const QString& text) { SetStatusPanel(2, text.toStdString()); });
    connect(colourPanel_, &ColourPanel::SwatchMenuRequested, this,
            [this] { Menu(MainMenu::mnuColorPopup)->popup(QCursor::pos()); });

    OnEvent(picBackground_, QEvent::MouseButtonPress, [this](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            picBackgroundClick();
        return false;
    });
}

void frmMain::DoColor(int32_t color, int32_t alpha, int16_t button) { colourPanel_->DoColor(color, alpha, button); }

void frmMain::mnuColorHexClick()
{
    // PopupColour chooses the colour from the panel's state and state_.Drawing. Copy Hex and Copy
    // Long differ only in how that colour is written out.
    const int32_t color = PopupColour(colourPanel_->State(), state_.Drawing);
    QGuiApplication::clipboard()->setText(QString::fromStdString(ColorHexText(color)));
}

void frmMain::mnuColorLongClick()
{
    const int32_t color = PopupColour(colourPanel_->State(), state_.Drawing);
    QGuiApplication::clipboard()->setText(QString::fromStdString(ColorLongText(color)));
}

// A click beside the canvas commits a floating selection.
void frmMain::picBackgroundClick() { SetSelection(state_, *this); }

} // namespace glimworth
