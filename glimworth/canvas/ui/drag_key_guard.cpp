/*
 * Swallows key presses, shortcut overrides and shortcuts across the whole application while the
 * dragging callback answers true, and lets every other event through. Watch installs the filter on
 * the application object and StopWatching removes it; watching_ keeps a second Watch from
 * installing it twice.
 */
#include "glimworth/canvas/ui/drag_key_guard.h"

#include <QCoreApplication>
#include <QEvent>

namespace glimworth {

DragKeyGuard::DragKeyGuard(std::function<bool()> dragging, QObject* parent)
    : QObject(parent), dragging_(std::move(dragging))
{
}

void DragKeyGuard::Watch()
{
    if (!watching_ && qApp) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

void DragKeyGuard::StopWatching()
{
    if (watching_ && qApp)
        qApp->removeEventFilter(this);
    // Cleared even when there is no application object, so a later Watch installs again.
    watching_ = false;
}

bool DragKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::Shortcut;
    if (!key || !dragging_())
        return QObject::eventFilter(watched, event);
    // An accepted override tells the shortcut map that the key is taken.
    event->accept();
    return true;
}

} // namespace glimworth
