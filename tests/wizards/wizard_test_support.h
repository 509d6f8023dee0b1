#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "document/command_fixture.h"
#include "platform/desktop_folder_icon.h"

namespace glimworth::test {

// A desktop that keeps what the folder-icon commands asked of it.
struct RecordingDesktop : platform::DesktopFolderIcon {
    void SetCustomIcon(const std::string& folder, const std::string& icon) override { Calls.push_back("set " + folder + " " + icon); }
    void RemoveCustomIcon(const std::string& folder) override { Calls.push_back("unset " + folder); }
    std::vector<std::string> Calls;
};

// The command fixture with a way to append templates to the editor's list.
struct TemplateFixture : CommandFixture {
    void AddTemplate(const std::string& name, std::initializer_list<TemplateFormat> formats)
    {
        TemplateEntry& entry = state.Templates.TemplateList[static_cast<std::size_t>(++state.Templates.TemplateCount)];
        entry.TemplateName = name;
        for (const TemplateFormat& format : formats)
            entry.Formats[static_cast<std::size_t>(++entry.LastFormat)] = format;
    }
};

} // namespace glimworth::test
