#pragma once
#include "glimworth/services/ui/centred_windows.h"

class QApplication;

namespace glimworth {

// The desktop's conventions that every program with windows follows from
// its start, set up in this one place so that the programs look and behave
// alike: icons come from the desktop's icon theme, with the installed theme
// behind it for those the desktop's lacks (message boxes and shell items
// alike), and windows open centred (CentredWindows). Made once, before the
// first window, and kept for the program's run.
class DesktopConventions {
public:
    explicit DesktopConventions(QApplication& application);

private:
    CentredWindows centred_;
};

} // namespace glimworth
