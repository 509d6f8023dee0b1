// The Text tool's dialog.
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

// The Insert Text dialog belongs here: it renders the typed text into the
// selection buffer and answers true when it placed it. Until that dialog is
// built, the Text tool acts as if it had been cancelled, and the Pencil
// becomes the current tool.
bool frmMain::ShowTextDialog() { return false; }

} // namespace glimworth
