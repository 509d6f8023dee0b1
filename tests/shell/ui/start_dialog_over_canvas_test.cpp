// The start dialog opens a recent file on a click and closes; the window
// under it then takes the second click of a double-click.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/shell/ui/frm_startup.h"
#include "glimworth/shell/ui/shell_dialogs.h"
#include "shell/shell_fixture.h"
#include "support/ui/modal.h"

namespace glimworth::test {
namespace {

constexpr int32_t Paint = RGB(10, 20, 30);

struct StartDialogOverCanvas : ShellFixture {
    frmMain window{state};
    ShellDialogs dialogs{&window, [] { return QPixmap(); }, ContextFor(window)};
    // Time stamps of the window system's mouse events, in milliseconds.
    int now = QTest::lastMouseTimestamp + 100000;

    void SetUp() override
    {
        EditorState other;
        ASSERT_TRUE(other.Document.AddImage(15, 15, 24, 0));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                other.Document.Pixel(0, x, y, 0) = Paint;
        DocumentView nowhere;
        ASSERT_TRUE(WriteICOFile(other, nowhere, folder.File("recent.ico")).Ok());
        SetXMLString("Settings\\RecentFile1", folder.File("recent.ico"), state.SettingsXml);

        window.SetQuestions(questions);
        window.SetShellWindows(dialogs);
        window.resize(1000, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { QTest::lastMouseTimestamp = now + 10000; }

    // A press or a release of the left button as the window system reports
    // it, at a point of a widget, after ms milliseconds.
    void Mouse(QWidget* widget, QPoint at, QEvent::Type type, int ms)
    {
        now += ms;
        QWindow* target = widget->window()->windowHandle();
        const QPoint global = widget->mapToGlobal(at);
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(target, target->mapFromGlobal(QPointF(global)), QPointF(global), held, Qt::LeftButton,
                            type, Qt::NoModifier, now);
    }
    void Click(QWidget* widget, QPoint at, int ms)
    {
        Mouse(widget, at, QEvent::MouseButtonPress, ms);
        Mouse(widget, at, QEvent::MouseButtonRelease, 10);
    }
    QWidget* Canvas() const { return window.findChild<ImageBox*>("picIcon"); }
    QPoint CanvasMiddle() const { return Canvas()->rect().center(); }
    int PaintedCells() const
    {
        int count = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                count += state.Document.Pixel(0, x, y, 0) == Paint;
        return count;
    }
    bool UndoOffered() const { return window.findChild<QAction*>("mnuUndo")->isEnabled(); }
};

TEST_F(StartDialogOverCanvas, TheSecondClickOfADoubleClickOnARecentFileDrawsNothing)
{
    // The file is open already, so the canvas stands where it will stand
    // again; the dialog is moved so that the recent file lies over it.
    std::string path = folder.File("recent.ico");
    OpenDocument(state, window, questions, path);
    const QPoint overCanvas = Canvas()->mapToGlobal(CanvasMiddle());
    WhenModal<frmStartup>([this, overCanvas](frmStartup& dialog) {
        dialog.DoOpen();
        QApplication::processEvents();
        QListWidget* list = dialog.lstRecent;
        ASSERT_EQ(list->count(), 1);
        const QPoint item = list->visualItemRect(list->item(0)).center();
        dialog.move(dialog.pos() + overCanvas - list->viewport()->mapToGlobal(item));
        QApplication::processEvents();
        ASSERT_EQ(list->viewport()->mapToGlobal(item), overCanvas);
        Click(list->viewport(), item, 10);
    });
    window.mnuNewClick();
    ASSERT_FALSE(QApplication::activeModalWidget()) << "the click opened the file and closed the dialog";
    ASSERT_EQ(Canvas()->mapToGlobal(CanvasMiddle()), overCanvas);
    ASSERT_FALSE(UndoOffered());

    Click(Canvas(), CanvasMiddle(), 100); // Qt pairs it with the click in the dialog
    EXPECT_EQ(PaintedCells(), 256);
    EXPECT_FALSE(UndoOffered());

    // A double-click begun on the canvas draws at both clicks, as before.
    Click(Canvas(), CanvasMiddle(), 1000);
    Click(Canvas(), CanvasMiddle(), 100);
    EXPECT_EQ(PaintedCells(), 255);
    EXPECT_TRUE(UndoOffered());
    EXPECT_EQ(state.Undo.Undo.Level(), 1) << "one snapshot for each click";
}

} // namespace
} // namespace glimworth::test
