#include "glimworth/services/ui/work_gate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

#include "support/ui/modal.h"
#include "support/ui/press_log.h"

namespace glimworth {
namespace {

// A window that answers close requests the way the main window does.
struct GatedWindow : QWidget {
    WorkGate* Gate = new WorkGate(*this);
    int Closes = 0;
    void closeEvent(QCloseEvent* event) override
    {
        if (Gate->PutOffClose())
            event->ignore();
        else
            ++Closes;
    }
};

TEST(WorkGate, TheWindowsInputWaitsUntilTheWorkIsOverAndOtherWindowsTakeTheirs)
{
    GatedWindow window;
    QWidget child(&window);
    QWidget other; // a dialog the work opens is a window of its own
    window.show();
    other.show();
    PressLog childLog, otherLog;
    child.installEventFilter(&childLog);
    other.installEventFilter(&otherLog);

    window.Gate->SetProgressShown(true);
    PostKeyPress(child);
    PostMousePress(child);
    PostKeyPress(other);
    window.Gate->Pump();
    EXPECT_TRUE(childLog.Seen.empty());
    EXPECT_EQ(otherLog.Seen, std::vector<QEvent::Type>{QEvent::KeyPress});
    RunUntilIdle();
    EXPECT_TRUE(childLog.Seen.empty()) << "the progress window still shows";

    window.Gate->SetProgressShown(false);
    EXPECT_TRUE(childLog.Seen.empty());
    RunUntilIdle();
    EXPECT_EQ(childLog.Seen, (std::vector<QEvent::Type>{QEvent::KeyPress, QEvent::MouseButtonPress}));

    PostKeyPress(child); // between two pieces of work input arrives at once
    QApplication::processEvents();
    EXPECT_EQ(childLog.Seen.size(), 3u);
}

TEST(WorkGate, ACloseDuringTheWorkIsReissuedOnceTheLoopIsIdleAndNoModalWindowIsOpen)
{
    GatedWindow window;
    window.show();
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    window.Gate->Pump();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Closes, 0);

    QDialog question; // a question the command asks after its work
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    RunUntilIdle();
    EXPECT_TRUE(window.isVisible());
    question.hide();
    RunUntilIdle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Closes, 1);

    window.show();
    window.close(); // without work the close is answered at once
    EXPECT_EQ(window.Closes, 2);
}

} // namespace
} // namespace glimworth
