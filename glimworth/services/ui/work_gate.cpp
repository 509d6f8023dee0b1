#include "glimworth/services/ui/work_gate.h"

#include <utility>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "glimworth/services/ui/work_events.h"

namespace glimworth {
namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

WorkGate::WorkGate(QWidget& window) : QObject(&window), window_(window) {}

void WorkGate::Pump()
{
    ++pumps_;
    FollowWork();
    PumpWorkEvents();
    --pumps_;
    FollowWork();
}

void WorkGate::SetProgressShown(bool shown)
{
    progressShown_ = shown;
    FollowWork();
}

bool WorkGate::PutOffClose()
{
    if (!Working())
        return false;
    closePutOff_ = true;
    WaitForIdle();
    return true;
}

// Input is only looked at while the work runs, so that input sent between
// two commands reaches the window at once.
void WorkGate::FollowWork()
{
    if (Working())
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

// The window and its widgets; a dialog the work opens is a window of its
// own and takes its input.
bool WorkGate::InWindow(const QObject* receiver) const
{
    if (receiver == window_.windowHandle())
        return true;
    return receiver->isWidgetType() && static_cast<const QWidget*>(receiver)->window() == &window_;
}

bool WorkGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(event->type()) || !InWindow(watched))
        return false;
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    WaitForIdle();
    return true;
}

void WorkGate::WaitForIdle()
{
    if (!idle_)
        idle_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                        &WorkGate::Resume);
}

// The event loop waits for events only once the command that ran the work
// has returned, or inside a modal window the command opened.
void WorkGate::Resume()
{
    if (Working() || QApplication::activeModalWidget())
        return;
    disconnect(std::exchange(idle_, {}));
    for (HeldEvent& held : std::exchange(held_, {}))
        if (held.Receiver)
            QCoreApplication::postEvent(held.Receiver, held.Event.release());
    if (std::exchange(closePutOff_, false))
        QMetaObject::invokeMethod(&window_, [window = &window_] { window->close(); }, Qt::QueuedConnection);
}

} // namespace glimworth
