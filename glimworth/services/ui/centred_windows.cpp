#include "glimworth/services/ui/centred_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "glimworth/services/window_placement.h"

namespace glimworth {
namespace {

constexpr int PlacingTimeLimit = 1000; // milliseconds

bool OpensCentred(const QWidget& window)
{
    switch (window.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::SplashScreen: return true;
    default: return false;
    }
}

// The window's owner while it is up. Before the window system has placed a
// window just shown (or while it is minimised) its geometry is only what the
// program asked for, so a window opened over it then goes to the screen.
const QWidget* OwnerUp(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!parent)
        return nullptr;
    const QWidget* owner = parent->window();
    const QWindow* handle = owner->windowHandle();
    return owner->isVisible() && !owner->isMinimized() && handle && handle->isExposed() ? owner : nullptr;
}

bool Undecorated(const QWidget& window)
{
    return window.windowType() == Qt::SplashScreen || window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

QMargins Margins(const QRect& outer, const QRect& inner)
{
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame the window system puts around the window. It tells it once the
// window has been shown; before, the frame is taken to be the owner's, or
// that of another window of the program, which the window system decorates
// alike.
QMargins FrameMargins(const QWidget& window, const QWidget* owner)
{
    const QMargins known = Margins(window.frameGeometry(), window.geometry());
    if (!known.isNull() || Undecorated(window))
        return known;
    if (owner)
        return Margins(owner->frameGeometry(), owner->geometry());
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QMargins framed = Margins(other->frameGeometry(), other->geometry());
        if (other != &window && other->isVisible() && !framed.isNull())
            return framed;
    }
    return {};
}

void Centre(QWidget& window, const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen)
        return;
    const QRect workArea = screen->availableGeometry();
    const QMargins frame = FrameMargins(window, owner);
    const QPoint topLeft =
        CentredTopLeft(owner ? owner->frameGeometry() : workArea, window.size().grownBy(frame), workArea);
    // A window moves by its frame, except one that exists in the window
    // system but whose frame it has not yet told: that moves by its inside.
    const bool byInside = window.testAttribute(Qt::WA_WState_Created) && window.frameGeometry() == window.geometry();
    window.move(byInside ? topLeft + QPoint(frame.left(), frame.top()) : topLeft);
}

} // namespace

CentredWindows::CentredWindows(QApplication& application)
{
    application.installEventFilter(this);
}

// The show event comes before the window system maps the window, so the
// window appears where it belongs. The window's own show handling runs
// first, the filters that watch it included: a message box takes its size
// there, a dialog fits itself to its caption, and a window that places
// itself there keeps its place.
bool CentredWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || watched == showing_ || !watched->isWidgetType())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!window.isWindow() || !OpensCentred(window) || window.testAttribute(Qt::WA_Moved))
        return false;
    showing_ = watched;
    QCoreApplication::sendEvent(watched, event);
    showing_ = nullptr;
    if (!window.testAttribute(Qt::WA_Moved))
        Centre(window, OwnerUp(window));
    return true;
}

void CentreOnScreen(QWidget& window) { Centre(window, nullptr); }

void WaitUntilPlaced(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible())
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (handle->isExposed() || waited.elapsed() >= PlacingTimeLimit)
            loop.quit();
    });
    poll.start(10);
    if (!handle->isExposed())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace glimworth
