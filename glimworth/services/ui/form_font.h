#pragma once

class QWidget;

namespace glimworth {

// The font rule every window applies when it loads: with useNewFont, the
// window and each control whose font is "Tahoma" switch to "Segoe UI",
// keeping size and style.
void SetFormFont(QWidget& window, bool useNewFont);

// The design font of the windows: "Tahoma" 8.25 points.
void SetDesignFont(QWidget& window);

} // namespace glimworth
