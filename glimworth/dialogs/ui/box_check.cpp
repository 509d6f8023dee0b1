#include "glimworth/dialogs/ui/box_check.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace glimworth {

BoxCheck::BoxCheck(QLineEdit* box, std::function<bool()> check) : QObject(box), box_(box), check_(std::move(check))
{
    box_->installEventFilter(this);
}

bool BoxCheck::CheckIfFocused()
{
    if (!box_->hasFocus() || checking_)
        return true;
    checking_ = true;
    const bool passed = check_();
    checking_ = false;
    return passed;
}

bool BoxCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::FocusOut && !checking_) {
        // Only a move to another control counts: switching to another window
        // or opening a menu leaves the box as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            checking_ = true;
            check_();
            checking_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimworth
