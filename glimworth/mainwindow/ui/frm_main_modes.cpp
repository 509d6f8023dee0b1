#include <QAction>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/language.h"

namespace glimworth {

// Set Hotspot: the next press on the canvas sets the hotspot.
void frmMain::mnuSetHotspotClick()
{
    MainToolbarButton(19)->setChecked(true);
    ApplyCanvasPointer();
}

bool frmMain::HotspotMode() const { return MainToolbarButton(19)->isChecked(); }

// The sequence dialog needs frames to order.
void frmMain::ShowSeq()
{
    if (state_.Document.LastIcon != 0) {
        if (launchers_.Sequence)
            launchers_.Sequence();
        return;
    }
    if (!CommandsReady())
        return;
    MessageBoxRequest single;
    single.Text = GetLangString("Messages", "SeqFrame", "You must have more than one frame to set sequence information.");
    single.Icon = MessageIcon::Exclamation;
    questions_->MessageBox(single);
}

} // namespace glimworth
