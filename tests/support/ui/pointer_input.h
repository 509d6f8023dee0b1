#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace glimworth::test {

// A double-click as Qt hands it to a widget: press, release, then the
// double-click in place of the second press, and its release.
inline void DoubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// One notch of the wheel (delta -120 turns it toward the user) at a point of
// a window, as the window system sends it: to the widget under the point,
// and on to its parents while none takes it.
inline void Wheel(QWidget* window, QPoint at, int delta = -120, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    const QPointF global = window->mapToGlobal(QPointF(at));
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent would mark it as the program's own, which goes to one widget only.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

} // namespace glimworth::test
