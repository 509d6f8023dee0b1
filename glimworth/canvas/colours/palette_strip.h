#pragma once
#include <cstdint>
#include <optional>

#include <QImage>

namespace glimworth {

// The palette picture that the colour panel's strip shows for a depth.
enum class PaletteKind { Unchanged, Monochrome, SixteenColors, RGB, Alpha };

// Monochrome for 1 bit, SixteenColors for 4, RGB for 8 and 24, Alpha for 32;
// Unchanged for any other depth.
PaletteKind PaletteFor(int depth);

constexpr int PaletteStripWidth = 256;
constexpr int PaletteStripHeight = 16;

// The strip's 256 x 16 picture for a kind (Unchanged: the RGB picture, which
// the strip shows before any image is current). Columns 0-15 hold the
// transparent cell, 16-31 the inverse cell (a spectrum in the Alpha
// picture), then black and white, the sixteen standard colours or a
// spectrum of hues with tints above and shades below, and white over black
// in columns 240-255. The picture is the palette: picks read its pixels.
const QImage& PaletteStripPicture(PaletteKind kind);

// The colour picked at (x, y) of the strip showing picture, on an image of
// the given depth: TransparentColor in columns 0-15, InverseColor in 16-31
// unless the image is 32-bit, else the picture's pixel. std::nullopt
// outside the strip.
std::optional<int32_t> StripColour(PaletteKind picture, int depth, int x, int y);

} // namespace glimworth
