/*
 * Keeps the zoom within its fixed range, within the canvas limit for the current image, and at the
 * fit-in-window size when that is chosen.
 */
#include "glimworth/mainwindow/zoom.h"

#include <algorithm>

namespace glimworth {

int16_t CheckPixelSize(const IconDocument& document, int16_t pixelSize)
{
    if (!document.HasImage(document.CurrentIcon))
        return pixelSize;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // Example: an image 256 high with MaxY 255 at zoom 4 gives 1020, over 768, so the zoom becomes
    // 768 / 256 = 3.
    if (info.MaxY * pixelSize > CanvasLimit)
        pixelSize = static_cast<int16_t>(CanvasLimit / info.Height());
    if (info.MaxX * pixelSize > CanvasLimit)
        pixelSize = static_cast<int16_t>(CanvasLimit / info.Width());
    return pixelSize;
}

int16_t ClampPixelSize(int pixelSize)
{
    return static_cast<int16_t>(std::clamp<int>(pixelSize, MinPixelSize, MaxPixelSize));
}

// Example: an area of 600 x 400 with a 32 x 32 image gives 568 / 32 = 17 and 368 / 32 = 11. The
// smaller, 11, is returned.
int FitPixelSize(int areaWidth, int areaHeight, int imageWidth, int imageHeight)
{
    if (imageWidth <= 0 || imageHeight <= 0)
        return 0;
    // Integer division drops the fraction toward zero, as the fit rule wants.
    const int fitX = (areaWidth - 32) / imageWidth;
    const int fitY = (areaHeight - 32) / imageHeight;
    return std::min(fitX, fitY);
}

} // namespace glimworth
