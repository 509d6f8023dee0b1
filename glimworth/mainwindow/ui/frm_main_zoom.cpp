#include <QAction>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/zoom.h"

namespace glimworth {

void frmMain::CheckPixelSize() { state_.Drawing.PixelSize = glimworth::CheckPixelSize(state_.Document, state_.Drawing.PixelSize); }

void frmMain::CheckAuto()
{
    fitInWindow_ = true;
    FormResize();
    Action(MenuCommand::mnuAuto)->setChecked(true);
}

// The zoom and the canvas stay as they are.
void frmMain::UncheckAuto()
{
    fitInWindow_ = false;
    Action(MenuCommand::mnuAuto)->setChecked(false);
}

void frmMain::mnuAutoClick()
{
    if (fitInWindow_)
        UncheckAuto();
    else
        CheckAuto();
}

// Every zoom command turns fit-in-window off, so a later resize keeps the
// chosen zoom; the layout clamps it to 1..48.
void frmMain::mnuZoomInClick()
{
    ++state_.Drawing.PixelSize;
    CheckPixelSize();
    UncheckAuto();
    FormResize();
}

void frmMain::mnuZoomOutClick()
{
    --state_.Drawing.PixelSize;
    UncheckAuto();
    FormResize();
}

void frmMain::mnuNormalZoomClick()
{
    state_.Drawing.PixelSize = 1;
    UncheckAuto();
    FormResize();
}

void frmMain::mnuGridClick()
{
    showGrid_ = !showGrid_;
    Action(MenuCommand::mnuGrid)->setChecked(showGrid_);
    MainToolbarButton(MainButton::Grid)->setChecked(showGrid_);
    FormResize();
}

} // namespace glimworth
