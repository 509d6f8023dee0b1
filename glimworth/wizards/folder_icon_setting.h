#pragma once
#include <string>

#include "glimworth/services/questions.h"
#include "platform/desktop_folder_icon.h"

namespace glimworth {

// Giving a folder a custom icon and taking it away: the folder's desktop.ini
// for Windows (with folder.ico, the copy of the icon, beside it), the Hidden
// and System attributes where the drive keeps them, and the icon the Linux
// desktop shows. Each returns true when it got to its end (the form closes);
// false after it told the user why it stopped, with nothing changed on disk
// by the failed step.

struct FolderIconRequest {
    std::string Folder;       // the folder, with or without its trailing "/"
    std::string IconPath;     // the icon file to use
    bool CopyIcon = true;     // "Copy icon to folder": use folder.ico
    std::string OpenDocument; // the file the editor has open, never hidden
};

bool SetFolderIcon(const FolderIconRequest& request, Questions& questions, platform::DesktopFolderIcon& desktop);
bool RemoveFolderIcon(const std::string& folder, Questions& questions, platform::DesktopFolderIcon& desktop);

} // namespace glimworth
