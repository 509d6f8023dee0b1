/*
 * Writes imported pixels into a selection buffer through one shared Compose step. That step either
 * fills an empty cell with the pixel and a transparency or blends the pixel into a filled cell.
 * The colour-table variant then clears any cell that opaque white reached.
 */
#include "glimworth/document/imports/photoshop_compose.h"

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

// Puts the pixel over the cell; false when nothing was to be drawn.
bool Compose(PixelBuffer& buffer, int x, int y, int32_t color, int alpha)
{
    if (x < 0 || y < 0 || alpha == 0)
        return false;
    int32_t& cell = buffer.at(x, y, PixelSlab::ColourPlane);
    int32_t& transparency = buffer.at(x, y, PixelSlab::TransparencyPlane);
    if (cell == TransparentColor) {
        cell = color;
        // For example, alpha 200 over an empty cell stores transparency 55.
        transparency = 255 - alpha;
    } else {
        cell = BlendColors(cell, color, alpha);
        transparency = 0;
    }
    return true;
}
} // namespace

void PutImportPixelRGB(PixelBuffer& buffer, int x, int y, int red, int green, int blue, int alpha)
{
    Compose(buffer, x, y, RGB(red, green, blue), alpha);
}

void PutImportPixel(PixelBuffer& buffer, int x, int y, int32_t color, int alpha)
{
    // This runs only after Compose drew, so opaque white leaves the cell empty whatever lay below
    // it.
    if (Compose(buffer, x, y, color, alpha) && color == White && alpha == 255) {
        buffer.at(x, y, PixelSlab::ColourPlane) = TransparentColor;
        buffer.at(x, y, PixelSlab::TransparencyPlane) = 0;
    }
}

} // namespace glimworth
