#include "glimworth/dialogs/ui/box_check.h"

#include <QApplication>
#include <QEvent>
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
        // Only a move to another control of the same window counts: the
        // focus widget is already the new one when the box hears of it.
        // Switching to another window, opening a menu, hiding the dialog or
        // destroying it (the box may be half gone then) leaves no focus in
        // the window, and the box is left as it is.
        const QWidget* next = QApplication::focusWidget();
        if (next && next->window() == box_->window()) {
            checking_ = true;
            check_();
            checking_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimworth
