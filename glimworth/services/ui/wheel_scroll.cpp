#include "glimworth/services/ui/wheel_scroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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
    WheelByEntries(QWidget& list, QScrollBar& bar, std::function<EntryEdges()> edges)
        : QObject(&list), bar_(&bar), edges_(std::move(edges))
    {
        list.installEventFilter(this);
        bar.installEventFilter(this);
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
        // A turn toward the user (negative) moves on through the list.
        const int end = turn < 0 ? bar_->maximum() : bar_->minimum();
        if (turn == 0 || !bar_->isEnabled() || bar_->value() == end) {
            position_.reset();
            return;
        }
        // The exact position is kept between turns, so that fractions of a
        // step and partial notches add up; a bar moved otherwise starts anew.
        if (!position_ || std::lround(*position_) != bar_->value())
            position_ = bar_->value();
        const double entries = -turn / NotchDelta * QApplication::wheelScrollLines();
        position_ = std::clamp(MoveByEntries(edges_(), *position_, entries), static_cast<double>(bar_->minimum()),
                               static_cast<double>(bar_->maximum()));
        bar_->setValue(static_cast<int>(std::lround(*position_)));
        wheel.accept();
    }

    QPointer<QScrollBar> bar_;
    std::function<EntryEdges()> edges_;
    std::optional<double> position_; // in steps of the bar, where the last turn left the list
};
} // namespace

void ScrollWithWheel(QWidget& list, QScrollBar& bar, std::function<EntryEdges()> edges)
{
    new WheelByEntries(list, bar, std::move(edges));
}

void ScrollWithWheel(QWidget& list, QScrollBar& bar, double entrySize)
{
    ScrollWithWheel(list, bar, [entrySize] { return EntryEdges{0, entrySize}; });
}

} // namespace glimworth
