#pragma once
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/ui/image_box.h"
#include "support/scripted_questions.h"
#include "support/start_up_environment.h"

namespace glimworth::test {

// A main window over a fresh editor state, with scripted answers at hand.
// Fixtures derive from it and choose their set-up (usually ShowEmpty).
struct EditorWindowFixture : ::testing::Test {
    EditorState state;
    frmMain window{state};
    ScriptedQuestions questions;

    // Commands ask the scripted questions; the document starts without
    // images and the window is shown at this size.
    void ShowEmpty(QSize size)
    {
        window.SetQuestions(questions);
        state.Document.ClearImages();
        window.resize(size);
        window.show();
    }
    // Adds a transparent image, which becomes the current one.
    void AddImage(int width, int height, int16_t depth)
    {
        ASSERT_TRUE(AddIcon(state, window, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, 0));
    }

    QAction* Action(const char* name) const { return window.findChild<QAction*>(name); }
    template <typename Widget = QWidget>
    Widget* Child(const char* name) const
    {
        return window.findChild<Widget*>(name);
    }
    IconStrip* Strip() const { return Child<IconStrip>("picButtons"); }
    ImageBox* Canvas() const { return Child<ImageBox>("picIcon"); }
    // The canvas picture in the middle of an image cell.
    QRgb CanvasCell(int x, int y) const
    {
        const int zoom = window.PixelSize();
        return Canvas()->Image().pixel(x * zoom + zoom / 2, y * zoom + zoom / 2);
    }

    static void Mouse(QWidget* target, QEvent::Type type, QPoint point, Qt::MouseButton button,
                      Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, target->mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // A mouse event on the canvas in the middle of an image cell; the button
    // is held from the press until the release.
    void CellMouse(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const double zoom = window.PixelSize();
        const QPointF at((x + 0.5) * zoom, (y + 0.5) * zoom);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, Canvas()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, modifiers);
        QApplication::sendEvent(Canvas(), &event);
    }
    // A key pressed while target has the focus, as the window system delivers it.
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
    }
};

// A window started up the way the program starts it, in a test folder of its
// own (settings, templates, a fixed today).
struct WindowStartUpFixture : EditorWindowFixture {
    TempFolder folder;
    StartUpEnvironment environment = TestEnvironment(folder);

    std::string Stored(const std::string& key) const { return StoredSetting(environment, key); }
};

} // namespace glimworth::test
