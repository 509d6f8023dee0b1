#include "glimworth/document/image_set_checks.h"

#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
bool IsBlank(const IconDocument& document, int image)
{
    const IconImageInfo& info = document.Info(image);
    for (int y = 0; y <= info.MaxY; ++y)
        for (int x = 0; x <= info.MaxX; ++x)
            if (document.Pixel(image, x, y, PixelSlab::ColourPlane) != TransparentColor)
                return false;
    return true;
}
} // namespace

bool BlankImages(const IconDocument& document)
{
    for (int image = 0; image <= document.LastIcon; ++image)
        if (IsBlank(document, image))
            return true;
    return false;
}

bool IconsAreSorted(const IconDocument& document)
{
    // Walks the sort without moving anything: each image of a depth, taken in
    // the depth order, must already be the tallest of its depth that is left.
    int position = 0;
    for (int16_t depth : {1, 4, 8, 24, 32})
        for (int image = 0; image <= document.LastIcon; ++image) {
            if (document.Info(image).BitDepth != depth)
                continue;
            int tallest = -1;
            for (int candidate = position; candidate <= document.LastIcon; ++candidate)
                if (document.Info(candidate).BitDepth == depth &&
                    (tallest < 0 || document.Info(candidate).MaxY > document.Info(tallest).MaxY))
                    tallest = candidate;
            if (tallest != position)
                return false;
            ++position;
        }
    return true;
}

} // namespace glimworth
