#pragma once
#include <string>

#include <QImage>

namespace glimworth::icons {

// The side of an icon in the lists, the system's icon size.
constexpr int ShellIconSide = 32;

// The icon at a location ("file,index") as the lists show it, 32 x 32 over
// white. An icon of the shell's own libraries (the defaults) is the desktop
// theme's icon of the same meaning. Otherwise it is the file's image nearest
// 32 x 32, stretched to 32 x 32; icon files hold one icon here, so only
// index 0 names one. A missing or unreadable file, any other index, or an
// icon the theme lacks gives the white square.
QImage DrawShellIcon(const std::string& location);

} // namespace glimworth::icons
