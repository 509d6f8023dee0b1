#pragma once
#include <functional>

#include <QEvent>
#include <QObject>

namespace glimworth {

// Hands one kind of event of a watched object to a handler before the object
// sees it; the handler returns true to keep the event from the object. The
// hook lives as long as its owner, by default the watched object.
class EventHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QEvent*)>;
    EventHook(QObject* watched, QEvent::Type type, Handler handler, QObject* owner = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type_;
    Handler handler_;
};

// Installs a hook on watched, owned by owner (by default watched itself).
inline void OnEvent(QObject* watched, QEvent::Type type, EventHook::Handler handler, QObject* owner = nullptr)
{
    new EventHook(watched, type, std::move(handler), owner);
}

} // namespace glimworth
