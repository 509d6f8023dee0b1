#include "glimworth/services/window_placement.h"

#include <algorithm>

namespace glimworth {
namespace {

// One axis: centred on the span around, then kept inside the screen's span,
// its start winning when the window is the larger.
int CentredStart(int aroundStart, int aroundLength, int length, int screenStart, int screenLength)
{
    const int centred = aroundStart + (aroundLength - length) / 2;
    return std::max(std::min(centred, screenStart + screenLength - length), screenStart);
}

} // namespace

QPoint CentredTopLeft(const QRect& around, const QSize& frame, const QRect& screen)
{
    return {CentredStart(around.x(), around.width(), frame.width(), screen.x(), screen.width()),
            CentredStart(around.y(), around.height(), frame.height(), screen.y(), screen.height())};
}

} // namespace glimworth
