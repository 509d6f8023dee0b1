#pragma once
#include <QImage>
#include <gtest/gtest.h>

#include "document/command_fixture.h"
#include "glimworth/wizards/ui/wizard_context.h"
#include "platform/desktop_folder_icon.h"

namespace glimworth::test {

struct RecordingDesktop : platform::DesktopFolderIcon {
    void SetCustomIcon(const std::string& folder, const std::string& icon) override { Calls.push_back("set " + folder + " " + icon); }
    void RemoveCustomIcon(const std::string& folder) override { Calls.push_back("unset " + folder); }
    std::vector<std::string> Calls;
};

struct WizardFixture : CommandFixture {
    WizardContext Context() { return {state, view, questions, [this](const std::string& topic) { HelpTopics.push_back(topic); }}; }

    // A PNG of the given size, drawn by colour(x, y) (ARGB).
    template <typename Colour>
    std::string Picture(const std::string& name, int width, int height, Colour colour)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, colour(x, y));
        const std::string path = folder.File(name);
        image.save(QString::fromStdString(path));
        return path;
    }
    void AddTemplate(const std::string& name, std::initializer_list<TemplateFormat> formats)
    {
        TemplateEntry& entry = state.Templates.TemplateList[static_cast<std::size_t>(++state.Templates.TemplateCount)];
        entry.TemplateName = name;
        for (const TemplateFormat& format : formats)
            entry.Formats[static_cast<std::size_t>(++entry.LastFormat)] = format;
    }

    std::vector<std::string> HelpTopics;
};

} // namespace glimworth::test
