/*
 * Constructing the conventions installs the window-centring filter on the application, then sets
 * the installed icon theme as the fallback.
 */
#include "glimworth/services/ui/desktop_conventions.h"

#include "platform/system_icons.h"

namespace glimworth {

DesktopConventions::DesktopConventions(QApplication& application) : centred_(application)
{
    platform::FallBackOnInstalledIconTheme();
}

} // namespace glimworth
