/*
 * Checks that CentredWindows, watching the application, opens each new top-level window centred
 * over its owner when that owner is shown, and over the primary screen's work area otherwise. The
 * fixture places a 300 by 200 owner near the work area's top-left. OpenedCentre shows a 200 by 100
 * dialog and runs the loop until idle, so the placement has happened before the frame is read. A
 * window moved by code before showing, or one shown before, keeps its position, and centring waits
 * until the window's own show watchers have resized it.
 */
#include "glimworth/services/ui/centred_windows.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

#include "support/ui/modal.h"

namespace glimworth {
namespace {

struct CentredWindowsTest : ::testing::Test {
    // Built on the running application for each test, before any dialog of the test is shown.
    CentredWindows centred{*qApp};
    QWidget owner;
    const QRect workArea = QApplication::primaryScreen()->availableGeometry();

    void SetUp() override
    {
        owner.move(workArea.topLeft() + QPoint(20, 30));
        owner.resize(300, 200);
    }
    void ShowOwner()
    {
        owner.show();
        WaitUntilPlaced(owner);
    }
    // Where a dialog of the owner opens, as its frame's centre.
    QPoint OpenedCentre(QDialog& dialog)
    {
        dialog.resize(200, 100);
        dialog.show();
        RunUntilIdle();
        return dialog.frameGeometry().center();
    }
    static void ExpectNear(QPoint at, QPoint expected, const char* what)
    {
        // Allows two pixels in all, since halving odd differences between frame sizes can round
        // either way.
        EXPECT_LE((at - expected).manhattanLength(), 2) << what << ": at " << at.x() << "," << at.y() << " for "
                                                        << expected.x() << "," << expected.y();
    }
};

TEST_F(CentredWindowsTest, AWindowOpensOnItsOwnerOnceTheOwnerIsUpElseOnTheScreen)
{
    QDialog early(&owner);
    ExpectNear(OpenedCentre(early), workArea.center(), "before the owner is shown");

    ShowOwner();
    QDialog later(&owner);
    ExpectNear(OpenedCentre(later), owner.frameGeometry().center(), "over the owner");

    QDialog lone;
    ExpectNear(OpenedCentre(lone), workArea.center(), "without an owner");

    // A splash screen of the owner is a top-level window too; with the owner hidden again, it goes
    // to the work area's centre.
    QWidget splash(&owner, Qt::SplashScreen);
    splash.resize(100, 50);
    owner.hide();
    splash.show();
    RunUntilIdle();
    ExpectNear(splash.frameGeometry().center(), workArea.center(), "the owner hidden again");
}

TEST_F(CentredWindowsTest, AWindowPlacedByItsCodeOrOpenBeforeStaysWhereItWas)
{
    ShowOwner();
    QDialog placed(&owner);
    // Moved before it is shown, so centring leaves the position the code gave it.
    placed.move(workArea.topLeft() + QPoint(400, 300));
    const QPoint put = placed.pos();
    OpenedCentre(placed);
    EXPECT_EQ(placed.pos(), put);

    QDialog reopened(&owner);
    OpenedCentre(reopened);
    const QPoint first = reopened.pos();
    reopened.hide();
    // Moving the owner while the dialog is hidden checks that a second show does not centre it
    // again.
    owner.move(owner.pos() + QPoint(40, 50));
    reopened.show();
    RunUntilIdle();
    EXPECT_EQ(reopened.pos(), first) << "not centred again on the moved owner";
}

// Grows the window it watches as the window is shown, as a dialog that fits
// itself to its caption does.
struct GrowsOnShowing : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->resize(260, 120);
        // Returning false lets the Show event go on to the dialog and to other watchers.
        return false;
    }
};

TEST_F(CentredWindowsTest, AWindowIsCentredAfterWhatWatchesItsShowingHasRun)
{
    ShowOwner();
    QDialog dialog(&owner);
    GrowsOnShowing grows;
    dialog.installEventFilter(&grows);
    OpenedCentre(dialog);
    EXPECT_EQ(dialog.size(), QSize(260, 120)) << "its own watcher saw it shown";
    // The centre matches the owner at the grown size only if centring ran after this watcher's
    // resize.
    ExpectNear(dialog.frameGeometry().center(), owner.frameGeometry().center(), "centred at its grown size");
}

} // namespace
} // namespace glimworth
