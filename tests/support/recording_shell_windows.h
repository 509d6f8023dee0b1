#pragma once
#include <functional>
#include <string>
#include <vector>

#include "glimworth/mainwindow/shell_windows.h"

namespace glimworth {

// Records the shell's windows in the order they were shown: "splash",
// "close splash", "file types", "update reminder", "default editor ico",
// "request", "start dialog", "preferences", "print", "about". A test may
// give any window something to do while it is "open".
class RecordingShellWindows : public ShellWindows {
public:
    void ShowSplash() override { Record("splash"); }
    void CloseSplash() override { Record("close splash"); }
    void ShowFileTypes() override { Record("file types"); }
    void ShowUpdateReminder() override { Record("update reminder"); }
    void CheckDefaultEditor(const std::string& extension) override { Record("default editor " + extension); }
    void ShowRequest() override { Record("request"); }
    bool ShowStartDialog() override
    {
        Record("start dialog");
        return true;
    }
    void ShowPreferences() override { Record("preferences"); }
    void ShowPrint() override { Record("print"); }
    void ShowAbout() override { Record("about"); }

    std::vector<std::string> Shown;
    std::function<void(const std::string&)> WhileShown;

private:
    void Record(const std::string& window)
    {
        Shown.push_back(window);
        if (WhileShown)
            WhileShown(window);
    }
};

} // namespace glimworth
