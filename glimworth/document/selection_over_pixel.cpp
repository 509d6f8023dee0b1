/*
 * Chooses between the selection pixel and the image pixel by checks whose order matters, and falls
 * back to a blend.
 */
#include "glimworth/document/selection_over_pixel.h"

#include <algorithm>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

PixelValue SelectionOverPixel(PixelValue image, PixelValue selection, bool selOpaque, int32_t backColor)
{
    const int32_t s = selection.Color;
    if (s == EmptyColor)
        return image;
    if (!selOpaque || s == InverseColor)
        return selection;
    if (s == TransparentColor || s == backColor)
        return image;
    if (image.Color == TransparentColor)
        return selection;
    if (image.Color == InverseColor)
        return image;
    // The blend weight is the difference of the two transparencies, and the result keeps the lower
    // one: selection 200 over image 50 blends with weight 150 and keeps 50.
    return {BlendColors(s, image.Color, selection.Transparency - image.Transparency),
            std::min(selection.Transparency, image.Transparency)};
}

} // namespace glimworth
