#include "platform/system_icons.h"

#include <algorithm>
#include <cctype>

#include <QIcon>
#include <QPainter>

namespace glimworth::platform {
namespace {

struct SystemIcon {
    const char* File; // lower case
    int64_t Index;
    const char* Name;
};

// The shell's default icons of the customizable items, by their meaning.
constexpr SystemIcon SystemIcons[] = {
    {"explorer.exe", 0, "computer"},
    {"mydocs.dll", 0, "folder-documents"},
    {"shell32.dll", 0, "text-x-generic"}, // a file of unknown type
    {"shell32.dll", 3, "folder"},
    {"shell32.dll", 4, "folder-open"},
    {"shell32.dll", 6, "media-floppy"},
    {"shell32.dll", 7, "drive-removable-media"},
    {"shell32.dll", 8, "drive-harddisk"},
    {"shell32.dll", 9, "folder-remote"},     // a connected network drive
    {"shell32.dll", 10, "network-offline"},  // a disconnected one
    {"shell32.dll", 11, "drive-optical"},
    {"shell32.dll", 13, "network-workgroup"}, // the entire network
    {"shell32.dll", 14, "network-wired"},
    {"shell32.dll", 15, "computer"},
    {"shell32.dll", 16, "printer"},
    {"shell32.dll", 17, "network-workgroup"}, // my network places
    {"shell32.dll", 18, "network-workgroup"},
    {"shell32.dll", 19, "start-here"}, // the start menu's programs
    {"shell32.dll", 20, "document-open-recent"},
    {"shell32.dll", 21, "preferences-system"},
    {"shell32.dll", 22, "system-search"},
    {"shell32.dll", 23, "help-browser"},
    {"shell32.dll", 24, "system-run"},
    {"shell32.dll", 27, "system-shutdown"},
    {"shell32.dll", 28, "emblem-shared"},
    {"shell32.dll", 29, "emblem-symbolic-link"},
    {"shell32.dll", 31, "user-trash"},
    {"shell32.dll", 32, "user-trash-full"},
    {"shell32.dll", 34, "user-desktop"},
    {"shell32.dll", 43, "user-bookmarks"}, // favorites
    {"shell32.dll", 44, "system-log-out"},
    {"shell32.dll", 58, "printer"}, // printers and faxes
    {"shell32.dll", 88, "network-wired"}, // network connections
    // The message boxes' icons.
    {"user32.dll", 1, "dialog-warning"},
    {"user32.dll", 2, "dialog-question"},
    {"user32.dll", 3, "dialog-error"},
    {"user32.dll", 4, "dialog-information"},
};

// The file's name behind its last folder separator of either kind, in lower case.
std::string LowerFileName(const std::string& file)
{
    std::string name = file.substr(file.find_last_of("\\/") + 1);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

std::string SystemIconName(const std::string& file, int64_t index)
{
    const std::string name = LowerFileName(file);
    const auto found = std::ranges::find_if(
        SystemIcons, [&](const SystemIcon& icon) { return icon.File == name && icon.Index == index; });
    return found == std::end(SystemIcons) ? std::string() : found->Name;
}

QIcon ThemeIcon(const std::string& name)
{
    // hasThemeIcon takes no shorter name ("folder" for "folder-documents") in
    // place of the one asked, as fromTheme would.
    const QString icon = QString::fromStdString(name);
    return !name.empty() && QIcon::hasThemeIcon(icon) ? QIcon::fromTheme(icon) : QIcon();
}

void PaintThemeIcon(QImage& picture, const std::string& name)
{
    const QIcon icon = ThemeIcon(name);
    if (icon.isNull())
        return;
    QPainter painter(&picture);
    icon.paint(&painter, picture.rect());
}

void FallBackOnInstalledIconTheme() { QIcon::setFallbackThemeName(InstalledIconTheme); }

} // namespace glimworth::platform
