#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glimworthicons/icon_cache_rebuild.h"
#include "support/temp_folder.h"

namespace glimworth::icons::test {

using platform::RegistryRoot;

// Records the progress window as the rebuild drives it; a hook may act at
// a bar value.
struct RecordingProgress : RebuildProgress {
    std::vector<std::string> Events;
    std::vector<int> Bars;
    bool IsOpen = false;
    std::function<void(int)> AtBar;

    void Open(const std::string& label) override
    {
        Events.push_back("open: " + label);
        IsOpen = true;
    }
    void SetBar(int value) override
    {
        Bars.push_back(value);
        if (AtBar)
            AtBar(value);
    }
    void LetEventsRun() override {}
    void Close() override
    {
        Events.push_back("close");
        IsOpen = false;
    }
};

// Counts the window-metrics announcements and notes what each one saw; a
// hook may act at, or fail, a given announcement (counted from 1).
struct AnnouncementLog : platform::ShellNotifier {
    std::function<std::string()> Snapshot;
    std::vector<std::string> Seen;
    std::function<void(int)> At;
    int Failing = 0;
    int AssociationNotices = 0;

    void WindowMetricsChanged() override
    {
        Seen.push_back(Snapshot ? Snapshot() : std::string());
        const int number = static_cast<int>(Seen.size());
        if (At)
            At(number);
        if (number == Failing)
            throw std::runtime_error("the announcement failed");
    }
    void AssociationsChanged() override { ++AssociationNotices; }
};

// A registry store in a test folder whose writes to the user hive can be
// refused for a while: its lock file is made a folder, which no process
// can open.
struct MetricsStore {
    TempFolder folder;
    platform::RegistryHives hives{folder.File("user.hive"), folder.File("machine.hive")};
    platform::Registry registry{hives, true};

    void BlockWrites() const
    {
        std::filesystem::remove(hives.UserFile + ".lock");
        std::filesystem::create_directory(hives.UserFile + ".lock");
    }
    void UnblockWrites() const { std::filesystem::remove(hives.UserFile + ".lock"); }

    std::optional<platform::RegistryValue> Raw(const char* name) const
    {
        return registry.QueryValue(RegistryRoot::CurrentUser, WindowMetricsKey, name);
    }
    // "absent", or the text stored.
    std::string Text(const char* name) const
    {
        const auto value = Raw(name);
        return value ? value->Data.substr(0, value->Data.find('\0')) : "absent";
    }
    void Store(const char* name, const std::optional<std::string>& text)
    {
        if (text)
            ASSERT_TRUE(registry.SetValue(RegistryRoot::CurrentUser, WindowMetricsKey, name,
                                          {platform::RegistryType::String, *text + '\0'}));
        else
            registry.DeleteValue(RegistryRoot::CurrentUser, WindowMetricsKey, name);
    }
    std::string Both() const { return Text(ShellIconDepth) + "/" + Text(ShellIconSize); }
};

} // namespace glimworth::icons::test
