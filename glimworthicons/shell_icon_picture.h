#pragma once
#include <string>

#include <QImage>

namespace glimworth::icons {

// The side of an icon in the lists, the system's icon size.
constexpr int ShellIconSide = 32;

// The icon at a location ("file,index") as the lists show it: the file's
// image nearest 32 x 32, over white, stretched to 32 x 32. Icon files hold
// one icon here, so only index 0 names one; a missing or unreadable file or
// any other index gives the white square.
QImage DrawShellIcon(const std::string& location);

} // namespace glimworth::icons
