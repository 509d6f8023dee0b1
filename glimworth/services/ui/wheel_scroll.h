#pragma once
#include <functional>

#include "glimworth/services/wheel_entries.h"

class QScrollBar;
class QWidget;

namespace glimworth {

// A list drawn by hand that scrolls along a bar of its own, all in pixels
// along the bar. The bar's own moves (arrows, paging, dragging) put the list
// at the bar's steps through the list's handler of the bar's changes.
struct HandScrolledList {
    int Step = 1;                      // pixels per step of the bar
    std::function<EntryEdges()> Edges; // where the entries lie now
    std::function<int()> View;         // how much of the list shows
    std::function<int()> Offset;       // how far the list is scrolled now
    std::function<void(int)> Place;    // scrolls the list that far, to the pixel
};

// A notch of the wheel anywhere over the list (its entries included) or its
// bar moves the list by whole entries, as many as the desktop's wheel
// setting says, as the toolkit's own lists do, and leaves an entry's start
// exactly at the view's start (see WheelStops for entries longer than the
// view); the bar then shows the step nearest to it. The bar's range holds the
// list at either end, and a turn past an end goes on to the list's parents.
// The wheel with Ctrl held is left alone, and with Shift it pages the bar,
// both as before.
void ScrollWithWheel(QWidget& list, QScrollBar& bar, HandScrolledList scrolled);

} // namespace glimworth
