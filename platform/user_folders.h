#pragma once
#include <string>

namespace glimworth::platform {

// The user's folders as the XDG base-directory and user-dirs conventions name
// them, without a trailing "/"; "" when neither the variable nor HOME is set.

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string ApplicationDataFolder();

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string ConfigurationFolder();

// XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config),
// else ~/Desktop.
std::string DesktopFolder();

} // namespace glimworth::platform
