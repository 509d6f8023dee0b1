/*
 * Loads a PNG through the 32-bit image object and copies each pixel's colour and 255 - alpha into
 * the selection's two planes; on a failed load or an oversized picture the selection is left
 * untouched.
 */
#include "glimworth/document/imports/png_import.h"

#include "glimworth/document/imports/import_limits.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

bool ImportPNGFile(Selection& selection, const std::string& picturePath)
{
    c32bppDIB image;
    if (!image.LoadPicture_File(picturePath) || !FitsImportBuffer(image.Width(), image.Height()))
        return false;
    selection.ResizeBuffer(static_cast<int16_t>(image.Width() - 1), static_cast<int16_t>(image.Height() - 1));
    for (int x = 0; x < image.Width(); ++x) {
        for (int y = 0; y < image.Height(); ++y) {
            int32_t alpha = 0;
            selection.SelPixels.at(x, y, PixelSlab::ColourPlane) = image.GetPixel(x, y, alpha, false);
            // For example alpha 255 gives transparency 0 (opaque) and alpha 0 gives 255.
            selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane) = 255 - alpha;
        }
    }
    return true;
}

} // namespace glimworth
