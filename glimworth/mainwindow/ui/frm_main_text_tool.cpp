// The Text tool's dialog.
#include "glimworth/dialogs/ui/frm_text.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

// True when the typed text was placed as a floating selection.
bool frmMain::ShowTextDialog() { return glimworth::ShowTextDialog(state_, *this, this); }

} // namespace glimworth
