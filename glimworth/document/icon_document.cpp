#include "glimworth/document/icon_document.h"

#include "glimworth/document/special_colors.h"

namespace glimworth {

IconDocument::IconDocument() : IconPixels(1), IconInfo(1) {}

void IconDocument::ClearImages()
{
    // The first slab is kept and refilled: a read empties the document first,
    // and a fresh 512 KB slab per read costs more than the fill.
    IconPixels.resize(1);
    IconPixels[0].fillPlane(PixelSlab::ColourPlane, TransparentColor);
    IconPixels[0].fillPlane(PixelSlab::TransparencyPlane, 0);
    IconInfo.assign(1, IconImageInfo());
    LastIcon = -1;
    CurrentIcon = -1;
}

bool IconDocument::AddImage(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed)
{
    if (IsFull())
        return false;
    ++LastIcon;
    CurrentIcon = LastIcon;
    const auto count = static_cast<std::size_t>(LastIcon) + 1;
    if (IconPixels.size() < count)
        IconPixels.resize(count);
    if (IconInfo.size() < count)
        IconInfo.resize(count);

    IconImageInfo& info = Info(LastIcon);
    info = IconImageInfo();
    info.MaxX = maxX;
    info.MaxY = maxY;
    info.BitDepth = bitDepth;
    if (compressed != -1)
        info.Compressed = compressed;

    PixelSlab& slab = IconPixels[static_cast<std::size_t>(LastIcon)];
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            slab.at(x, y, PixelSlab::ColourPlane) = TransparentColor;
            slab.at(x, y, PixelSlab::TransparencyPlane) = 0;
        }
    return true;
}

void IconDocument::DeleteImage(int index)
{
    if (index < 0 || LastIcon < 0)
        return;
    const int removed = index < LastIcon ? index : LastIcon;
    IconPixels.erase(IconPixels.begin() + removed);
    IconInfo.erase(IconInfo.begin() + removed);
    --LastIcon;
    if (IconPixels.empty()) {
        IconPixels.resize(1);
        IconInfo.resize(1);
    }
    CurrentIcon = static_cast<int16_t>(index <= LastIcon ? index : LastIcon);
}

} // namespace glimworth
