#pragma once
#include <functional>
#include <string>

namespace glimworth::platform {

// What the user's folders are made from: the process's environment and its
// account's entry in the password database. Tests give their own.
struct UserEnvironment {
    std::function<std::string(const char* name)> Variable; // "" when unset
    std::function<std::string()> AccountHome;             // "" when the account has none
};

// The running process's environment and account (getpwuid_r of getuid()).
UserEnvironment ProcessUserEnvironment();

// The user's folders as the XDG base-directory and user-dirs conventions name
// them, without a trailing "/"; "" when no home folder is known and the
// variable holds no absolute path, so that nothing lands at the root of the
// file system or below the current folder.

// $HOME when it is an absolute path, else the account's home folder from the
// password database.
std::string HomeFolder(const UserEnvironment& environment = ProcessUserEnvironment());

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string ApplicationDataFolder(const UserEnvironment& environment = ProcessUserEnvironment());

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string ConfigurationFolder(const UserEnvironment& environment = ProcessUserEnvironment());

// XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config),
// else ~/Desktop.
std::string DesktopFolder(const UserEnvironment& environment = ProcessUserEnvironment());

// Whether files can be kept in folder: the folder, or when it does not exist
// yet the nearest level of it that does, is a folder this process may write
// in. Below a regular file, or in a home that is read-only or missing and
// cannot be made, it cannot. Nothing is created.
bool CanHoldFiles(const std::string& folder);

} // namespace glimworth::platform
