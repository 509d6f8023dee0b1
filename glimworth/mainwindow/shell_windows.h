#pragma once
#include <string>

namespace glimworth {

// The shell's windows as the main window's start-up and commands show them.
// The editor's dialogs implement it; tests record the calls. Every member
// does nothing by default, so a window without them (in tests) starts and
// runs all the same.
class ShellWindows {
public:
    virtual ~ShellWindows() = default;

    // The splash window: shown without waiting; closed once the main window
    // is up (closing a closed splash does nothing).
    virtual void ShowSplash() {}
    virtual void CloseSplash() {}
    // The first run's file-type dialog.
    virtual void ShowFileTypes() {}
    // The reminder that an update check is due; also Help > Check for Update.
    virtual void ShowUpdateReminder() {}
    // Asks whether to make the editor the default for "ico", "ani" or "cur".
    virtual void CheckDefaultEditor(const std::string& /*extension*/) {}
    // The welcome of a request from another program.
    virtual void ShowRequest() {}
    // The start dialog; false when there is none to show.
    virtual bool ShowStartDialog() { return false; }

    // The commands' dialogs.
    virtual void ShowPreferences() {}
    virtual void ShowPrint() {}
    virtual void ShowAbout() {}
};

} // namespace glimworth
