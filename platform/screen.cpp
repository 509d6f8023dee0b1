/*
 * Reads the primary screen's depth from Qt, and gives 32 when there is no Qt GUI application or no
 * screen.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace glimworth::platform {

int ScreenColorDepth()
{
    if (!qGuiApp)
        return 32;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

} // namespace glimworth::platform
