#pragma once
#include <cstdint>
#include <string>

#include <QIcon>
#include <QImage>

namespace glimworth::platform {

// The icons of the Windows shell's own libraries (shell32.dll, mydocs.dll,
// explorer.exe) and of its message boxes (user32.dll) do not exist here; the
// desktop's icon theme has pictures of the same meaning under the
// freedesktop icon-naming names.

// The theme's name for icon number index of the shell's file, or "" when
// there is none. Only the file's name counts, in any case, as Windows compares
// file names: the libraries live in the system's folder however a location
// spells it ("shell32.dll", "%SystemRoot%\system32\SHELL32.DLL").
std::string SystemIconName(const std::string& file, int64_t index);

// The theme's icon of that name: from the desktop's theme when it has the
// icon, else from Qt's fallback theme; a null icon when neither has it.
QIcon ThemeIcon(const std::string& name);

// Paints ThemeIcon(name) over the whole picture. Leaves the picture as it was
// when no theme has the icon.
void PaintThemeIcon(QImage& picture, const std::string& name);

// The theme the set-up installs (Debian's gnome-icon-theme): every name above
// as PNG pictures, which Qt reads without its SVG plugin.
inline constexpr const char* InstalledIconTheme = "gnome";

// Makes the installed theme Qt's fallback theme, where the icons come from
// that the desktop's theme lacks (all of them without a desktop session).
// Called before the first icon is looked up: Qt reads a theme's parents, the
// fallback among them, once.
void FallBackOnInstalledIconTheme();

} // namespace glimworth::platform
