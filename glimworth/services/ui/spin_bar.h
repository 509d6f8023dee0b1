#pragma once

class QScrollBar;
class QWidget;

namespace glimworth {

// A small vertical scroll bar beside a number box, used as spin buttons: its
// upper arrow, the Up key and the wheel turned away raise the value, as the
// designs' up-down bars do, where a scroll bar's own run the other way. The
// bar holds the negated value, so that every move of its own goes the spin
// buttons' way; read and set it only through these.
[[nodiscard]] QScrollBar* MakeSpinBar(QWidget* parent, const char* name, int lowest, int highest);
[[nodiscard]] int SpinValue(const QScrollBar& bar);
void SetSpinValue(QScrollBar& bar, int value);
// Whether the bar can hold the value.
[[nodiscard]] bool SpinHolds(const QScrollBar& bar, int value);

} // namespace glimworth
