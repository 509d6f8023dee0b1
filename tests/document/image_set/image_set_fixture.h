#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glimworth/document/editor_state.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/xml_store.h"
#include "support/recording_view.h"
#include "support/scripted_questions.h"

namespace glimworth::test {

// A document whose images carry names: every image is filled with a colour
// of its own, so a test can follow images as they move.
struct ImageSetFixture : ::testing::Test {
    EditorState state;
    RecordingView view;
    ScriptedQuestions questions;

    void SetUp() override { state.Document.ClearImages(); }

    // Appends an image filled with the colour of name (one letter).
    void Add(char name, int width, int height, int16_t depth, int16_t compressed = 0)
    {
        IconDocument& document = state.Document;
        ASSERT_TRUE(document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth,
                                      compressed));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                document.Pixel(document.LastIcon, x, y, PixelSlab::ColourPlane) = NameColor(name);
        document.Info(document.LastIcon).Rate = static_cast<int16_t>(name);
        document.Saved = true;
    }
    // Appends a blank image.
    void AddBlank(int width, int height, int16_t depth, int16_t compressed = 0)
    {
        ASSERT_TRUE(state.Document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth,
                                            compressed));
        state.Document.Saved = true;
    }
    static int32_t NameColor(char name) { return RGB(name, 0, 0); }
    // The images' names in document order; '?' for a blank or mixed image.
    std::string Names() const
    {
        std::string names;
        const IconDocument& document = state.Document;
        for (int i = 0; i <= document.LastIcon; ++i) {
            const int32_t corner = document.Pixel(i, 0, 0, PixelSlab::ColourPlane);
            const IconImageInfo& info = document.Info(i);
            const bool whole = document.Pixel(i, info.MaxX, info.MaxY, PixelSlab::ColourPlane) == corner;
            names += whole && corner > 0 && corner < 128 && info.Rate == corner ? static_cast<char>(corner) : '?';
        }
        return names;
    }
    void SwitchOff(const std::string& messageKey) { SetXMLString("Messages\\" + messageKey, "True", state.MessagesXml); }
    void AddTemplate(const std::string& name, std::initializer_list<TemplateFormat> formats)
    {
        TemplateTable& table = state.Templates;
        TemplateEntry& entry = table.TemplateList[static_cast<std::size_t>(++table.TemplateCount)];
        entry.TemplateName = name;
        entry.LastFormat = -1;
        for (const TemplateFormat& format : formats)
            entry.Formats[static_cast<std::size_t>(++entry.LastFormat)] = format;
    }
    // A template format of a square size.
    static TemplateFormat Square(int side, int16_t depth, int16_t compressed = 0)
    {
        return {static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, compressed};
    }
};

} // namespace glimworth::test
