/*
 * Works out the user's home, data, configuration and desktop folders from a UserEnvironment, and
 * tells whether a folder can hold files. HomeFolder takes $HOME, else the password database's
 * home, each only when absolute; BaseFolder and the desktop lookup build on it, so a missing home
 * yields "" instead of a relative path. DesktopFolder reads user-dirs.dirs below the configuration
 * folder and falls back to ~/Desktop. ProcessUserEnvironment binds the lookups to getenv and to
 * getpwuid_r of the real user id.
 */
#include "platform/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace glimworth::platform {
namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string PasswordDatabaseHome()
{
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size; then the buffer starts at 1024 bytes.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // getpwuid_r reports ERANGE while the buffer is too small, so the buffer doubles (1024, 2048,
    // …) until it reaches 1 MiB; an ERANGE past that, any other error, or a null found (no entry
    // for the uid) gives "".
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// default below the home folder.
std::string BaseFolder(const UserEnvironment& environment, const char* variable, const std::string& homeDefault)
{
    const std::string value = environment.Variable(variable);
    if (IsAbsolute(value))
        return value;
    const std::string home = HomeFolder(environment);
    return home.empty() ? std::string() : home + "/" + homeDefault;
}

std::string WithoutTrailingSlash(std::string path)
{
    // A lone "/" is kept so that the root stays the root: "/home/a//" becomes "/home/a", "/" stays
    // "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The value of XDG_DESKTOP_DIR="..." in user-dirs.dirs: an absolute path or
// one starting with $HOME; "" when the file has no usable line.
std::string ConfiguredDesktop(const UserEnvironment& environment)
{
    const std::string config = BaseFolder(environment, "XDG_CONFIG_HOME", ".config");
    if (config.empty())
        return {};
    // A missing or unreadable file leaves the stream failed, the loop reads no line, and "" comes
    // back.
    std::ifstream file(config + "/user-dirs.dirs");
    const std::string prefix = "XDG_DESKTOP_DIR=\"";
    const std::string home = HomeFolder(environment);
    std::string desktop;
    for (std::string line; std::getline(file, line);) {
        // The size check needs a character after the prefix, so the prefix's own quote never
        // counts as the closing one: XDG_DESKTOP_DIR="$HOME/Desk" yields the value $HOME/Desk.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // Only a leading $HOME is replaced: with home "/home/a", "$HOME/Desk" becomes
        // "/home/a/Desk". Without a home the value keeps "$HOME" and is then dropped as not
        // absolute.
        if (value.rfind("$HOME", 0) == 0 && !home.empty())
            value = home + value.substr(5);
        if (IsAbsolute(value))
            desktop = value; // the last line wins, as in the shell that reads the file
    }
    return desktop;
}

} // namespace

UserEnvironment ProcessUserEnvironment()
{
    return {[](const char* name) {
                const char* value = std::getenv(name);
                return std::string(value ? value : "");
            },
            PasswordDatabaseHome};
}

std::string HomeFolder(const UserEnvironment& environment)
{
    const std::string home = environment.Variable("HOME");
    if (IsAbsolute(home))
        return home;
    const std::string account = environment.AccountHome();
    return IsAbsolute(account) ? account : std::string();
}

std::string ApplicationDataFolder(const UserEnvironment& environment)
{
    return WithoutTrailingSlash(BaseFolder(environment, "XDG_DATA_HOME", ".local/share"));
}

std::string ConfigurationFolder(const UserEnvironment& environment)
{
    return WithoutTrailingSlash(BaseFolder(environment, "XDG_CONFIG_HOME", ".config"));
}

std::string DesktopFolder(const UserEnvironment& environment)
{
    const std::string configured = ConfiguredDesktop(environment);
    if (!configured.empty())
        return WithoutTrailingSlash(configured);
    const std::string home = HomeFolder(environment);
    return home.empty() ? std::string() : home + "/Desktop";
}

bool CanHoldFiles(const std::string& folder)
{
    if (!IsAbsolute(folder))
        return false;
    std::filesystem::path level(folder);
    struct stat entry {};
    // The levels that do not exist can be made when the one above them can.
    while (::lstat(level.c_str(), &entry) != 0 && errno == ENOENT && level.has_relative_path())
        level = level.parent_path();
    // stat follows a symbolic link, so a link to a folder counts as that folder; write and search
    // permission are both needed to create entries in it.
    return ::stat(level.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode) && ::access(level.c_str(), W_OK | X_OK) == 0;
}

} // namespace glimworth::platform
