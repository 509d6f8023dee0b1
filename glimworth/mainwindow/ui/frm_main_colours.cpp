#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "glimworth/canvas/colour_panel_state.h"
#include "glimworth/canvas/ui/colour_panel.h"
#include "glimworth/canvas/ui/tool_option_buttons.h"
#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/colour_texts.h"

namespace glimworth {

namespace {
constexpr int StatusPanel2Width = 170;
} // namespace

void frmMain::BuildColourPanel()
{
    statusPanel2_ = new QLabel(this);
    statusPanel2_->setObjectName("StatusPanel2");
    statusPanel2_->setMinimumWidth(StatusPanel2Width);
    statusBar()->addWidget(statusPanel2_);

    colourPanel_ = new ColourPanel(state_, *this, picColorBox_);
    colourPanel_->resize(layout_.picColorBox.size());
    colourPanel_->SetColourPicker([this](int32_t& dialogColor) {
        if (questions_)
            frmColors::Pick(dialogColor, *questions_, state_.UseNewFont, this);
        else
            dialogColor = InverseColor;
    });
    connect(colourPanel_, &ColourPanel::StatusTextChanged, statusPanel2_, &QLabel::setText);
    connect(colourPanel_, &ColourPanel::SwatchMenuRequested, this,
            [this] { Menu("mnuColorPopup")->popup(QCursor::pos()); });

    gradientButtons_ = new GradientStyleButtons(state_.Drawing, ToolOptionFrame("fraGradient"));
    new SelectionModeButtons(state_.Sel, *this, ToolOptionFrame("fraSelection"));
    picBackground_->installEventFilter(this);
}

// The tools' option frames are placed and shown by tool selection; a frame
// that is not there yet is made hidden, to hold the pictures till then.
QWidget* frmMain::ToolOptionFrame(const char* name)
{
    if (auto* frame = findChild<QWidget*>(name))
        return frame;
    auto* frame = new QFrame(client_);
    frame->setObjectName(name);
    frame->hide();
    return frame;
}

void frmMain::DoColor(int32_t color, int32_t alpha, int16_t button) { colourPanel_->DoColor(color, alpha, button); }

void frmMain::ClearGradients() { gradientButtons_->ClearGradients(); }

void frmMain::mnuColorHexClick()
{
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
