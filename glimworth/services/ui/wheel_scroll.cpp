#include "glimworth/services/ui/wheel_scroll.h"

#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace glimworth {

namespace {
constexpr double NotchDelta = 120; // a notch of the wheel: 15 degrees, in eighths of a degree

// Lives as long as the list; a wheel turn the list or its entries did not
// take reaches the list, one over the bar reaches the bar first.
class WheelByEntries : public QObject {
public:
    WheelByEntries(QWidget& list, QScrollBar& bar, HandScrolledList scrolled)
        : QObject(&list), bar_(&bar), list_(std::move(scrolled))
    {
        list.installEventFilter(this);
        bar.installEventFilter(this);
        // A range that shrank below a place the wheel left the list at,
        // between two steps, puts the list back at the bar's step.
        connect(&bar, &QScrollBar::rangeChanged, this, [this] {
            const int offset = list_.Offset();
            if (offset < bar_->minimum() * list_.Step || offset > bar_->maximum() * list_.Step)
                list_.Place(bar_->value() * list_.Step);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !bar_)
            return QObject::eventFilter(watched, event);
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier) ||
            (wheel->modifiers().testFlag(Qt::ShiftModifier) && watched == bar_))
            return QObject::eventFilter(watched, event);
        // What the bar does not take goes on to the list's parents.
        wheel->ignore();
        if (wheel->modifiers().testFlag(Qt::ShiftModifier))
            QApplication::sendEvent(bar_, wheel);
        else
            Turn(*wheel);
        return true;
    }

private:
    void Turn(QWheelEvent& wheel)
    {
        const QPoint angle = wheel.angleDelta();
        const int turn = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
        const int low = bar_->minimum() * list_.Step;
        const int high = bar_->maximum() * list_.Step;
        const int offset = list_.Offset();
        // A turn toward the user (negative) moves on through the list.
        if (turn == 0 || !bar_->isEnabled() || (turn < 0 ? offset >= high : offset <= low))
            return;
        const double entries = -turn / NotchDelta * QApplication::wheelScrollLines();
        const int placed = course_.Turn(list_.Edges(), list_.View(), offset, entries, low, high);
        // The bar's own handler puts the list at the bar's step; the list
        // then goes to the exact place.
        bar_->setValue(static_cast<int>(std::lround(static_cast<double>(placed) / list_.Step)));
        list_.Place(placed);
        wheel.accept();
    }

    QPointer<QScrollBar> bar_;
    HandScrolledList list_;
    WheelCourse course_;
};
} // namespace

void ScrollWithWheel(QWidget& list, QScrollBar& bar, HandScrolledList scrolled)
{
    new WheelByEntries(list, bar, std::move(scrolled));
}

} // namespace glimworth
