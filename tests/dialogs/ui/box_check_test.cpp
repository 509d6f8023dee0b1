/*
 * Checks that a BoxCheck on a line edit runs its check when the focus moves to another control in
 * the same window. It must not run when the window is destroyed or hidden while the box has the
 * focus.
 */
#include <memory>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/box_check.h"

using namespace glimworth;

namespace {

// A window with a checked box and a second control to move the focus to.
struct CheckedWindow {
    // Both boxes are children of window, so resetting it deletes them too.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* box = new QLineEdit(window.get());
    QLineEdit* other = new QLineEdit(window.get());
    int checks = 0;

    CheckedWindow()
    {
        // Moves the second box below the first so the two don't overlap.
        other->move(0, 40);
        // The check only counts its calls and reports success.
        new BoxCheck(box, [this] {
            ++checks;
            return true;
        });
        window->show();
        window->activateWindow();
    }
};

TEST(BoxCheck, ChecksOnlyWhenTheFocusMovesWithinItsWindow)
{
    CheckedWindow checked;
    // Focus changes only produce focus events in an active window, so the test waits for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(checked.window.get()));
    checked.box->setFocus();
    checked.other->setFocus();
    EXPECT_EQ(checked.checks, 1) << "moving to another control checks";

    checked.box->setFocus();
    ASSERT_TRUE(checked.box->hasFocus());
    checked.window.reset();
    EXPECT_EQ(checked.checks, 1) << "a window destroyed with the focus in the box runs no check on it";

    CheckedWindow hidden;
    ASSERT_TRUE(QTest::qWaitForWindowActive(hidden.window.get()));
    hidden.box->setFocus();
    ASSERT_TRUE(hidden.box->hasFocus());
    hidden.window->hide();
    EXPECT_EQ(hidden.checks, 0) << "hiding the window leaves the box alone";
}

} // namespace
