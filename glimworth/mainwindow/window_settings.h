#pragma once
#include <cstdint>
#include <string>

#include "glimworth/mainwindow/preview_painter.h"

namespace glimworth {

// The view choices the main window keeps in the settings document between
// runs. A fresh document gives the defaults below.
struct ViewSettings {
    bool ShowGrid = false;
    int16_t PixelSize = 32;
    bool FitInWindow = true;
    PreviewBackground Background = PreviewBackground::Grid;
    bool ShowInspector = true;
};

// Reads "Settings\Grid", "Settings\Pixelsize", "Settings\FitInWindow",
// "Settings\PreviewBackground" and "Settings\ShowInspector". Booleans read
// "True"/"False" in any case or a number (0 false). The zoom is rounded
// half to even and kept within 1..48. A background number other than 0..2
// gives the grid. A value that does not convert gives the recovery view:
// grid on, fit-in-window on, zoom 16, grid background, the inspector shown.
[[nodiscard]] ViewSettings ReadViewSettings(const std::string& settingsXml);

// The window's state as stored in "Settings\State".
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

// Where the window opens: maximised when "Settings\State" is exactly "2"
// (the default), else normal with "Settings\Width" x "Settings\Height" twips
// (8000 each by default; a value that is not a positive number counts as 8000).
struct WindowPlacement {
    WindowState State = WindowState::Maximised;
    int WidthTwips = 8000;
    int HeightTwips = 8000;
};
[[nodiscard]] WindowPlacement ReadWindowPlacement(const std::string& settingsXml);

// Writes the window's placement and view back, as "0"/"1" flags and numbers.
void WriteWindowSettings(std::string& settingsXml, const WindowPlacement& placement, const ViewSettings& view);

} // namespace glimworth
