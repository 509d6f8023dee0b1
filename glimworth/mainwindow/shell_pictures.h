#pragma once
#include <QImage>

namespace glimworth {

// The pictures of the shell's windows, drawn here rather than kept as files.

// The banner across the top of the first-run, reminder, request and About
// windows: 500 x 64, the program's name on a blue band.
QImage BannerPicture();
constexpr int BannerHeight = 64;

// The splash window's background, 420 x 260.
QImage SplashPicture();

// The program's icon: a tile of coloured pixels with a pencil across it.
QImage ProgramIconPicture(int side);

// Small pictures for buttons and lists, side x side with a transparent
// background.
enum class ShellSymbol {
    NewIcon,        // a blank tile with its grid
    NewCursor,      // an arrow pointer
    ConvertImage,   // a photograph turning into a tile
    OpenFile,       // an open folder
    AnimatedCursor, // an hourglass
    Portrait,       // a page upright
    Landscape,      // a page on its side
};
QImage SymbolPicture(ShellSymbol symbol, int side);

// The hover frame drawn over a page button of the start dialog.
QImage HoverFramePicture(int side);

} // namespace glimworth
