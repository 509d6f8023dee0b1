#include <QAction>

#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

// Set Hotspot: the next press on the canvas sets the hotspot.
void frmMain::mnuSetHotspotClick()
{
    MainToolbarButton(MainButton::Hotspot)->setChecked(true);
    ApplyCanvasCursor();
}

} // namespace glimworth
