#pragma once
#include "glimworth/services/xml_store.h"
#include "support/recording_launcher.h"
#include "support/recording_opener.h"
#include "support/temp_folder.h"
#include "support/ui/main_window_fixture.h"

namespace glimworth::test {

// A shown main window whose commands ask scripted questions.
struct WindowFixture : EditorWindowFixture {
    void SetUp() override { ShowEmpty({1100, 900}); }
    // Adds an image whose every pixel is colour, so it is not blank.
    void Add(int width, int height, int16_t depth, int32_t colour = RGB(10, 20, 30))
    {
        ASSERT_NO_FATAL_FAILURE(AddImage(width, height, depth));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                state.Document.Pixel(state.Document.LastIcon, x, y, PixelSlab::ColourPlane) = colour;
    }
    void SwitchOff(const std::string& key) { SetXMLString("Messages\\" + key, "True", state.MessagesXml); }

    // The window's help, pages, customizer and templates come from here.
    RecordingOpener opener;
    RecordingLauncher launcher;
    TempFolder shellFolder;
    void UseShell()
    {
        frmMain::ShellServices services;
        services.Opener = &opener;
        services.Launcher = &launcher;
        services.HelpFolder = shellFolder.File("help");
        services.ProgramFolder = shellFolder.Path().string();
        services.BuiltInTemplatesFolder = shellFolder.File("Templates");
        services.UserTemplatesFolder = shellFolder.File("User");
        window.SetShellServices(services);
    }
    // Writes a template file ("width,height,colour,compressed" lines; colour
    // 4 is alpha) among the built-in templates and loads the list.
    void WriteTemplate(const std::string& name, const std::string& lines, bool user = false)
    {
        shellFolder.Write((user ? "User/" : "Templates/") + name + ".ini", lines);
    }
};

} // namespace glimworth::test
