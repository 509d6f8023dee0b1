/*
 * Shared setup for tests of the document commands. CommandView records what the commands tell the
 * window, and CommandFixture bundles an editor state, that view, scripted answers to questions and
 * a temporary folder. Its helpers fill a new image with one colour, and read or write the
 * recent-file list and message switches in the state's XML settings. Tests can thus arrange and
 * inspect those without going through the commands' own screens.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/recent_files.h"
#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth::test {

// A window stand-in for the document commands: keeps what they tell it.
struct CommandView : DocumentView {
    // Each line the commands append to the save log, in order.
    std::vector<std::string> SaveLog;
    int RecentListLoads = 0;
    // Stays -1 until a test picks one; CurrentTemplate returns it unchanged.
    int ChosenTemplate = -1;               // what CurrentTemplate answers
    // Every SelectTemplate call is kept, so a test can check both which entry was selected and
    // that none was.
    std::vector<int> SelectedTemplates;    // template box entries selected
    // Holds only the last SetBusy value, so false after a command shows it ended no longer busy.
    bool Busy = false;
    std::string Status;

    void AppendSaveLog(const std::string& line) override { SaveLog.push_back(line); }
    void LoadRecentList() override { ++RecentListLoads; }
    int CurrentTemplate() const override { return ChosenTemplate; }
    void SelectTemplate(int index) override { SelectedTemplates.push_back(index); }
    void SetBusy(bool busy) override { Busy = busy; }
    void SetStatusText(const std::string& text) override { Status = text; }
};

struct CommandFixture : ::testing::Test {
    EditorState state;
    CommandView view;
    ScriptedQuestions questions;
    TempFolder folder;

    // Appends an image filled with one colour, so it is not blank.
    void AddFilledImage(int width, int height, int16_t depth, int32_t color = RGB(200, 40, 10))
    {
        IconDocument& document = state.Document;
        // AddImage takes the largest coordinates, one less than the sides: a 16 x 16 image is
        // added as 15, 15.
        ASSERT_TRUE(document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, 0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                document.Pixel(document.LastIcon, x, y, PixelSlab::ColourPlane) = color;
    }
    void SetRecent(const RecentList& entries)
    {
        // The key names count from 1 while the list counts from 0: RecentFile1 gets entries[0].
        for (int entry = 1; entry <= RecentFileCount; ++entry)
            SetXMLString("Settings\\RecentFile" + std::to_string(entry), entries[static_cast<std::size_t>(entry - 1)],
                         state.SettingsXml);
    }
    RecentList Recent() const { return ReadRecentList(state.SettingsXml); }
    // Storing True under a message key keeps that notice from being shown.
    void SwitchOff(const std::string& messageKey) { SetXMLString("Messages\\" + messageKey, "True", state.MessagesXml); }
};

} // namespace glimworth::test
