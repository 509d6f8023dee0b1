/*
 * Checks frmWorking, the non-modal Please Wait window. UpdateProgress adds steps, SetProgressMax
 * changes the range, and the bar shows position over maximum. The window has no close button and
 * hides on a double click.
 */
#include "glimworth/services/ui/frm_working.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(frmWorking, TheBarFollowsTheProgress)
{
    frmWorking window(nullptr, false);
    EXPECT_EQ(window.windowTitle(), "Please Wait...");
    EXPECT_EQ(window.lblWorking->text(), "Please Wait...");
    window.UpdateProgress(10, true);
    window.UpdateProgress(10, true);
    EXPECT_EQ(window.Progress().Position(), 20);
    // A position of 20 showing as a fifth of the bar means the range starts at 100.
    EXPECT_EQ(window.barWorking->value(), window.barWorking->maximum() / 5);
    // A step that would pass the maximum is not applied, so the position stays 20.
    window.UpdateProgress(200, true);
    EXPECT_EQ(window.Progress().Position(), 20);
    window.SetProgressMax(40);
    // 20 of 40 fills half the bar.
    EXPECT_EQ(window.barWorking->value(), window.barWorking->maximum() / 2);
}

TEST(frmWorking, ShowsWithoutCloseBoxAndClosesOnDoubleClick)
{
    frmWorking window(nullptr, false);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    const QPointF at(5, 5);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &click);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace glimworth
