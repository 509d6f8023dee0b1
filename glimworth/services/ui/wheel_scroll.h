#pragma once

class QScrollBar;
class QWidget;

namespace glimworth {

// A list drawn by hand beside a scroll bar of its own: the wheel anywhere
// over the list (its entries included) moves the bar as it would over the
// bar itself. The wheel with Ctrl held is left alone, as it was before.
void ScrollWithWheel(QWidget& list, QScrollBar& bar);

} // namespace glimworth
