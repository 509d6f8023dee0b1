#pragma once
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/xml_store.h"
#include "support/recording_launcher.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth::test {

// A shown main window whose commands ask scripted questions.
struct WindowFixture : ::testing::Test {
    EditorState state;
    frmMain window{state};
    ScriptedQuestions questions;

    void SetUp() override
    {
        window.SetQuestions(questions);
        state.Document.ClearImages();
        window.resize(1100, 900);
        window.show();
    }
    // Adds an image whose every pixel is colour, so it is not blank.
    void Add(int width, int height, int16_t depth, int32_t colour = RGB(10, 20, 30))
    {
        ASSERT_TRUE(AddIcon(state, window, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, 0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                state.Document.Pixel(state.Document.LastIcon, x, y, PixelSlab::ColourPlane) = colour;
    }
    QAction* Action(const char* name) const { return window.findChild<QAction*>(name); }
    template <typename Widget = QWidget>
    Widget* Child(const char* name) const
    {
        return window.findChild<Widget*>(name);
    }
    IconStrip* Strip() const { return Child<IconStrip>("picButtons"); }
    static void Mouse(QWidget* target, QEvent::Type type, QPoint point, Qt::MouseButton button,
                      Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, target->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // A key pressed while target has the focus, as the window system delivers it.
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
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
