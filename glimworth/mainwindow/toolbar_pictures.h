#pragma once
#include <string>

#include <QImage>

namespace glimworth {

// The main window's small pictures, drawn by code at 16 x 16 on a
// transparent ground: the main toolbar's buttons (by their keys: "New",
// "Open", "Save", "Cut", "Copy", "Paste", "Undo", "Repeat", "Add Icon",
// "Delete Icon", "Preview", "Grid", "Sequence", "Hotspot", "PreviewANI"),
// the favicon button ("Favicon"), the inspector's "Warning", "Check" and
// "Close" marks, and the status bar's "Colors", "Position" and "Size".
// An unknown key gives a null image.
[[nodiscard]] QImage WindowPicture(const std::string& key);

inline constexpr int WindowPictureSide = 16;

} // namespace glimworth
