#pragma once
#include <string>

#include "glimworth/services/questions.h"
#include "glimworthicons/icon_cache_rebuild.h"
#include "platform/registry.h"
#include "platform/shell_notifier.h"

namespace glimworth::icons {

// What the commands ask of the Customize Icons window.
class CustomizerView {
public:
    virtual ~CustomizerView() = default;
    // Re-reads the four lists from the registry, in the same window.
    virtual void ReloadLists() = 0;
    virtual void HideWindow() = 0;
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
};

// The commands of the Customize Icons window. It never asks for more rights:
// a change the registry refuses is found by reading it back and reported.
class IconCustomizer {
public:
    IconCustomizer(platform::Registry& registry, platform::ShellNotifier& notifier, Questions& questions,
                   CustomizerView& view, RebuildProgress& progress);

    const platform::Registry& Registry() const { return registry_; }

    // The item selected in any of the four lists; My Computer after each load.
    const std::string& CurrentIconID() const { return currentIconID_; }
    void SelectIcon(const std::string& id) { currentIconID_ = id; }
    // Whether a Shell Icons item was changed or restored during this run: OK
    // then rebuilds the icon cache.
    bool ShellIconsChanged() const { return shellIconsChanged_; }

    // Asks for a new icon for the current item and stores it; the lists are
    // re-read unless the user cancelled or the registry refused it.
    void ChangeIcon();
    // Restores the current item's default and re-reads the lists.
    void UseDefault();
    // After a Yes, restores every item's default and re-reads the lists.
    void RestoreAll();
    // After a Yes, sets the icons to 32 bits and 32 pixels and rebuilds the
    // icon cache while the window is hidden; the lists stay as they are.
    void RepairIcons();
    // Hides the window, rebuilds the cache when needed and closes it.
    void OK();

private:
    void SetDefault(const std::string& id);
    void Reload();
    void ShowAdminMessage();

    platform::Registry& registry_;
    platform::ShellNotifier& notifier_;
    Questions& questions_;
    CustomizerView& view_;
    RebuildProgress& progress_;
    std::string currentIconID_ = "MYCOMPUTER";
    bool shellIconsChanged_ = false;
};

} // namespace glimworth::icons
