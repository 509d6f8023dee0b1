#include "glimworth/services/ui/wheel_scroll.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace glimworth {

namespace {
// Lives as long as the list; a wheel turn the list or its entries did not
// take reaches the list and goes on to the bar.
class WheelToBar : public QObject {
public:
    WheelToBar(QWidget& list, QScrollBar& bar) : QObject(&list), bar_(&bar) { list.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !bar_ ||
            static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier))
            return QObject::eventFilter(watched, event);
        // The bar takes only what it can scroll; a turn past its end goes on
        // to the list's parents as before.
        event->ignore();
        QApplication::sendEvent(bar_, event);
        return event->isAccepted();
    }

private:
    QPointer<QScrollBar> bar_;
};
} // namespace

void ScrollWithWheel(QWidget& list, QScrollBar& bar) { new WheelToBar(list, bar); }

} // namespace glimworth
