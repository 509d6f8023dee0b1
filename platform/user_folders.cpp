#include "platform/user_folders.h"

#include <cstdlib>
#include <fstream>

namespace glimworth::platform {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the
// default below the home folder.
std::string BaseFolder(const char* variable, const std::string& homeDefault)
{
    const std::string value = Environment(variable);
    if (!value.empty() && value.front() == '/')
        return value;
    const std::string home = Environment("HOME");
    return home.empty() ? std::string() : home + "/" + homeDefault;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The value of XDG_DESKTOP_DIR="..." in user-dirs.dirs: an absolute path or
// one starting with $HOME; "" when the file has no usable line.
std::string ConfiguredDesktop()
{
    const std::string config = BaseFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty())
        return {};
    std::ifstream file(config + "/user-dirs.dirs");
    const std::string prefix = "XDG_DESKTOP_DIR=\"";
    std::string desktop;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME", 0) == 0 && !Environment("HOME").empty())
            value = Environment("HOME") + value.substr(5);
        if (!value.empty() && value.front() == '/')
            desktop = value; // the last line wins, as in the shell that reads the file
    }
    return desktop;
}

} // namespace

std::string ApplicationDataFolder() { return WithoutTrailingSlash(BaseFolder("XDG_DATA_HOME", ".local/share")); }

std::string ConfigurationFolder() { return WithoutTrailingSlash(BaseFolder("XDG_CONFIG_HOME", ".config")); }

std::string DesktopFolder()
{
    const std::string configured = ConfiguredDesktop();
    if (!configured.empty())
        return WithoutTrailingSlash(configured);
    const std::string home = Environment("HOME");
    return home.empty() ? std::string() : home + "/Desktop";
}

} // namespace glimworth::platform
