/*
 * The hook is parented to its owner, or else to the watched object, so it is deleted with that
 * object; only events of the chosen type reach the handler.
 */
#include "glimworth/mainwindow/ui/event_hook.h"

namespace glimworth {

EventHook::EventHook(QObject* watched, QEvent::Type type, Handler handler, QObject* owner)
    : QObject(owner ? owner : watched), type_(type), handler_(std::move(handler))
{
    // Installing the filter here means the hook works from construction, with no further call
    // needed.
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == type_ && handler_(event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace glimworth
