#pragma once
#include <QImage>
#include <gtest/gtest.h>

#include "glimworth/wizards/ui/wizard_context.h"
#include "wizards/wizard_test_support.h"

namespace glimworth::test {

struct WizardFixture : TemplateFixture {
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

    std::vector<std::string> HelpTopics;
};

} // namespace glimworth::test
