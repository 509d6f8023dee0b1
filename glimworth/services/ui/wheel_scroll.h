#pragma once
#include <functional>

#include "glimworth/services/wheel_entries.h"

class QScrollBar;
class QWidget;

namespace glimworth {

// A list drawn by hand beside a scroll bar of its own: a notch of the wheel
// anywhere over the list (its entries included) or its bar moves the list by
// whole entries, as many as the desktop's wheel setting says, as the
// toolkit's own lists do; the bar's range holds it at either end, and a turn
// past an end goes on to the list's parents. The bar's arrows keep their
// small steps. The wheel with Ctrl held is left alone, and with Shift it
// pages the bar, both as before. `edges` tells where the entries lie now.
void ScrollWithWheel(QWidget& list, QScrollBar& bar, std::function<EntryEdges()> edges);
// The same for a list of equal entries, each entrySize steps of the bar.
void ScrollWithWheel(QWidget& list, QScrollBar& bar, double entrySize);

} // namespace glimworth
