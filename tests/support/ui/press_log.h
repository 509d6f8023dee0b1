#pragma once
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <vector>

namespace glimworth {

// Installed as an event filter, records the key and mouse presses a widget
// receives, in order, and swallows them.
struct PressLog : QObject {
    std::vector<QEvent::Type> Seen;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
            return false;
        Seen.push_back(event->type());
        return true;
    }
};

// Presses posted to a widget or window, to arrive with the next events.
inline void PostKeyPress(QObject& target)
{
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
}

inline void PostMousePress(QObject& target)
{
    const QPointF at(2, 2);
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
}

} // namespace glimworth
