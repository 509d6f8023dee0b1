/*
 * Finds 4-bit images whose colour plane holds a value that is neither a special colour nor one of
 * the standard 16, and raises those images' depth to 8. HasNonStandardColor stops at the first
 * such cell within the image's size. Check16ColorImages goes through every image, so all affected
 * images change in one call.
 */
#include "glimworth/document/formats/sixteen_color_check.h"

#include "glimworth/document/standard_palette.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
bool HasNonStandardColor(const PixelSlab& slab, const IconImageInfo& info)
{
    for (int x = 0; x <= info.MaxX; ++x)
        for (int y = 0; y <= info.MaxY; ++y) {
            const int32_t colour = slab.at(x, y, PixelSlab::ColourPlane);
            // A colour outside the palette is the one its nearest palette colour differs from.
            if (!IsSpecialColor(colour) && !IsStandard16Color(colour))
                return true;
        }
    return false;
}
} // namespace

bool Check16ColorImages(IconDocument& document)
{
    bool changed = false;
    for (int i = 0; i <= document.LastIcon; ++i) {
        IconImageInfo& info = document.Info(i);
        if (info.BitDepth == 4 && HasNonStandardColor(document.IconPixels[static_cast<std::size_t>(i)], info)) {
            // Only the depth in the format record changes; the pixels are left as they are.
            info.BitDepth = 8;
            changed = true;
        }
    }
    return changed;
}

} // namespace glimworth
