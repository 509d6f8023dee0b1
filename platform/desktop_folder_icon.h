#pragma once
#include <functional>
#include <string>
#include <vector>

namespace glimworth::platform {

// The icon that the Linux desktop's file managers show for a folder: GIO's
// per-user metadata attribute "metadata::custom-icon", kept by the desktop's
// metadata service (gvfs). Nautilus, Nemo, Caja and the other GIO-based file
// managers read it; desktop.ini is read only by Windows.

// A program and its arguments, started directly, never through a shell.
struct ProcessCommand {
    std::string Program;
    std::vector<std::string> Arguments;
    bool operator==(const ProcessCommand&) const = default;
};

// The commands. Both paths are given to gio as file:// URLs, so that no path
// can read as an option.
ProcessCommand SetCustomIconCommand(const std::string& folder, const std::string& iconFile);
ProcessCommand UnsetCustomIconCommand(const std::string& folder);

// Runs a command to its end (at most a few seconds); false when it could not
// be started, did not end in time or failed.
using CommandRunner = std::function<bool(const ProcessCommand&)>;
bool RunCommand(const ProcessCommand& command);

// Whether the session's D-Bus has the metadata service, running or ready to
// start. Without it gio cannot keep the attribute.
bool MetadataServiceAvailable();

// Sets and unsets a folder's icon for the desktop. Both do nothing when no
// metadata service is there, and a failure is passed over: the folder's icon
// for the desktop is an extra beside desktop.ini.
class DesktopFolderIcon {
public:
    virtual ~DesktopFolderIcon() = default;
    virtual void SetCustomIcon(const std::string& folder, const std::string& iconFile) = 0;
    virtual void RemoveCustomIcon(const std::string& folder) = 0;
};

class GioFolderIcon : public DesktopFolderIcon {
public:
    explicit GioFolderIcon(CommandRunner run = RunCommand,
                           std::function<bool()> serviceAvailable = MetadataServiceAvailable);
    void SetCustomIcon(const std::string& folder, const std::string& iconFile) override;
    void RemoveCustomIcon(const std::string& folder) override;

private:
    void RunWhenAvailable(const ProcessCommand& command);
    CommandRunner run_;
    std::function<bool()> serviceAvailable_;
};

} // namespace glimworth::platform
