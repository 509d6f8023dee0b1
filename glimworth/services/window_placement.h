#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace glimworth {

// Where a window opens: the top-left corner of its frame (of the given size)
// centred on around, its owner's frame or the screen's work area, then moved
// back inside the screen's work area where it would cross an edge. A window
// larger than the work area keeps its top-left corner on the work area, so
// that its title bar can be reached.
QPoint CentredTopLeft(const QRect& around, const QSize& frame, const QRect& screen);

} // namespace glimworth
