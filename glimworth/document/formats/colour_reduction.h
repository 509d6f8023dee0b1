#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/document/selection.h"

namespace glimworth {

// Bringing colours down to a palette. Every procedure works on plane 0 (the
// colour) of an explicit buffer and walks it column by column: x from 0 to
// MaxX, and in each column y from 0 to MaxY. That order decides the order of
// palette entries and the path of the error diffusion. Plane 1 is never
// touched.

// The palette in use and what the counting found.
struct PaletteWork {
    std::vector<int32_t> Palette; // RGB values; never a special colour
    int PaletteLast = -1;         // index of the last valid entry; -1 = none
    // Set to -1 by the caller before building; the first counting pass stores
    // its last index here, so the caller learns how many distinct colours the
    // buffer holds.
    int32_t ExactColorLast = -1;
};

// Black, white.
void SetMonochromePalette(PaletteWork& work);
// The sixteen standard colours in the order black, white, silver, grey, red,
// maroon, yellow, olive, lime, green, cyan, teal, blue, navy, magenta, purple.
void Set16ColorPalette(PaletteWork& work);

// Every distinct colour of the buffer (TransparentColor counts as black,
// InverseColor as white).
void BuildExactPalette(const PixelBuffer& buffer, PaletteWork& work);
// At most 254 colours that represent the buffer: all of them when it holds
// 254 or fewer, otherwise colours counted on a coarser grid and merged.
void Build256Palette(const PixelBuffer& buffer, PaletteWork& work);
// Replaces every colour cell by its nearest palette entry, diffusing the error
// (Floyd-Steinberg weights) in scan order. Special colours stay and neither
// take nor pass error.
void ReduceToPalette(PixelBuffer& buffer, const PaletteWork& work);

// |dR| + |dG| + |dB|.
int32_t ColorDistance(int32_t color1, int32_t color2);
} // namespace glimworth
