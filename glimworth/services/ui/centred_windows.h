#pragma once
#include <QObject>

class QApplication;
class QWidget;

namespace glimworth {

// Every window of a program opens centred on its owner while the owner is up
// (shown and placed by the window system), else on the screen's work area,
// as CentredTopLeft places it. The rule applies when a window is first
// shown: a window whose code has placed it (before or while it is shown), or
// that was open before, opens where it was put. Menus, tool tips and tool
// windows open where the toolkit puts them. DesktopConventions keeps one for
// each program with windows.
class CentredWindows : public QObject {
public:
    explicit CentredWindows(QApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* showing_ = nullptr; // the window whose show is being handled before it is centred
};

// Places a window centred on its screen's work area, whatever its owner.
void CentreOnScreen(QWidget& window);

// Lets the window system place and show a window that was just shown (the
// program's own events run, the user's input waits), so that the windows
// opened over it next are centred on where it really is. Gives up after a
// second, as a window system may never say so.
void WaitUntilPlaced(QWidget& window);

} // namespace glimworth
