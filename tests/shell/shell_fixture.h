#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "glimworth/shell/shell_context.h"
#include "support/counting_notifier.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth::test {

// A setting's text in a settings document; "(none)" when it is missing.
inline std::string SettingIn(const std::string& settingsXml, const std::string& key)
{
    return GetXMLString("Settings\\" + key, settingsXml, "(none)");
}

// Every preference at its default, in the form it is stored in.
inline void ExpectDefaultPreferencesIn(const std::string& settingsXml)
{
    const std::pair<const char*, const char*> stored[] = {
        {"Splash", "1"},
        {"CheckICO", "True"},
        {"CheckCUR", "True"},
        {"CheckANI", "True"},
        {"ExportBackcolor", "16777215"},
        {"BlankIcon", "0"},
        {"Startup", "0"},
    };
    for (const auto& [key, text] : stored)
        EXPECT_EQ(SettingIn(settingsXml, key), text) << key;
}

// The main window as the shell's dialogs see it.
struct ShellView : DocumentView {
    int ChosenTemplate = -1;
    std::vector<int> SelectedTemplates;
    std::vector<int> ClickedImages;
    int RecentListLoads = 0;

    int CurrentTemplate() const override { return ChosenTemplate; }
    void SelectTemplate(int index) override { SelectedTemplates.push_back(index); }
    void OptIconClick(int index) override { ClickedImages.push_back(index); }
    void LoadRecentList() override { ++RecentListLoads; }
};

// A fresh editor for the shell's dialogs: settings and templates in a test
// folder, a registry of its own, and a desktop that records what it opens.
struct ShellFixture : ::testing::Test {
    TempFolder folder;
    EditorState state;
    ShellView view;
    ScriptedQuestions questions;
    RecordingOpener opener;
    platform::HelpViewer help{opener, folder.File("help")};
    platform::Registry registry{{folder.File("user.hive"), folder.File("machine.hive")}, false};
    CountingNotifier notifier;
    ShellContext context = ContextFor(view);

    // The dialogs' context with another window as the document's view.
    ShellContext ContextFor(DocumentView& window)
    {
        return {state,
                window,
                questions,
                opener,
                help,
                {registry, notifier, "/opt/glimworth"},
                folder.File("program/Templates") + "/",
                folder.File("data/Templates") + "/",
                {},
                [] { return QDate(2024, 3, 5); }};
    }

    ShellFixture()
    {
        folder.Write("help/Tutorial.htm", "<html></html>");
        std::filesystem::create_directories(folder.Path() / "program/Templates");
        std::filesystem::create_directories(folder.Path() / "data/Templates");
        state.SettingsFile = folder.File("data/settings.xml");
        state.MessagesFile = folder.File("data/messages.xml");
    }

    // A setting's text in the editor's settings document.
    std::string Setting(const std::string& key) const { return SettingIn(state.SettingsXml, key); }

    // Writes a template file ("width,height,colour,compressed" lines).
    void WriteTemplate(bool builtIn, const std::string& name, const std::string& lines)
    {
        folder.Write((builtIn ? "program/Templates/" : "data/Templates/") + name + ".ini", lines);
    }
};

} // namespace glimworth::test
