#pragma once
#include <Qt>

namespace glimworth {

// The mouse as the canvas tools and the colour panel take it: buttons 1 left,
// 2 right, 4 middle, added up while several are held; shift 1 Shift, 2 Ctrl,
// 4 Alt.
inline int ButtonsOf(Qt::MouseButtons buttons)
{
    return static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

inline int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace glimworth
