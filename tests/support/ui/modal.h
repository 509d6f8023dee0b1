#pragma once
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace glimworth {

// Runs act on the modal window once it is open, so that a test can answer a
// window whose exec() it is about to call.
template <typename Window = QWidget>
void WhenModal(std::function<void(Window&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start(5);
}

// Makes a shown window the active one, so that its widgets can take the
// focus; activation arrives as an event, later under load.
inline void Activate(QWidget& window)
{
    for (int attempt = 0; attempt < 200 && !window.isActiveWindow(); ++attempt) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

// Runs the event loop until it waits for events, as the program's loop does
// once a command has returned, then delivers what that posted.
inline void RunUntilIdle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

inline void PressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

} // namespace glimworth
