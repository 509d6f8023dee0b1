#pragma once
#include "glimworth/shell/shell_context.h"

namespace glimworth {

// The ticks of the first-run file-type dialog, as it opens.
struct FileTypeChoices {
    bool ICO = true;
    bool ANI = true;
    bool CUR = true;
    bool KeepChecking = true; // "Tell me if another application changes these settings"
    bool GoOnline = true;
    bool ShowTutorial = false;
};

// The dialog's last step: registers each ticked type (ico, ani, cur, each
// with its notice to the desktop), turns the start-up checks off ("0") when
// they are not to be kept, opens the start page and the tutorial as ticked.
void FinishFileTypes(ShellContext& context, const FileTypeChoices& choices);

} // namespace glimworth
