/*
 * Keeps a document's images as parallel vectors of pixel slabs and format records, indexed by
 * image. Clearing or deleting images moves their slabs into a spare pool, and AddImage takes from
 * that pool before allocating a new slab. The cleared_ flag records whether the one remaining slab
 * is already known to be blank, so repeated ClearImages calls skip its fill.
 */
#include "glimworth/document/icon_document.h"

#include <algorithm>
#include <utility>

#include "glimworth/services/special_colors.h"

namespace glimworth {

IconDocument::IconDocument() : IconPixels(1), IconInfo(1) {}

void IconDocument::ClearImages()
{
    // Slab 0 is never moved, so the vector keeps one slab even with no image.
    while (IconPixels.size() > 1) {
        spareSlabs_.Slabs.push_back(std::move(IconPixels.back()));
        IconPixels.pop_back();
    }
    if (LastIcon >= 0) {
        const IconImageInfo& first = Info(0);
        // The fill area is clipped to the slab's side, whatever the record's MaxX and MaxY hold.
        IconPixels[0].fillRect(std::min<int>(first.MaxX, PixelSlab::Side - 1),
                               std::min<int>(first.MaxY, PixelSlab::Side - 1), TransparentColor, 0);
    } else if (!cleared_) {
        // The images were removed one by one: the first slab's past is unknown.
        IconPixels[0].fillRect(PixelSlab::Side - 1, PixelSlab::Side - 1, TransparentColor, 0);
    }
    cleared_ = true;
    IconInfo.assign(1, IconImageInfo());
    LastIcon = -1;
    CurrentIcon = -1;
}

bool IconDocument::AddImage(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed, bool blank)
{
    if (IsFull())
        return false;
    ++LastIcon;
    CurrentIcon = LastIcon;
    cleared_ = false;
    const auto count = static_cast<std::size_t>(LastIcon) + 1;
    while (IconPixels.size() < count)
        IconPixels.push_back(TakeSlab());
    if (IconInfo.size() < count)
        IconInfo.resize(count);

    IconImageInfo& info = Info(LastIcon);
    info = IconImageInfo();
    info.MaxX = maxX;
    info.MaxY = maxY;
    info.BitDepth = bitDepth;
    if (compressed != -1)
        info.Compressed = compressed;

    if (blank)
        IconPixels[static_cast<std::size_t>(LastIcon)].fillRect(maxX, maxY, TransparentColor, 0);
    return true;
}

void IconDocument::DeleteImage(int index)
{
    if (index < 0 || LastIcon < 0)
        return;
    const int removed = index < LastIcon ? index : LastIcon;
    cleared_ = false;
    spareSlabs_.Slabs.push_back(std::move(IconPixels[static_cast<std::size_t>(removed)]));
    IconPixels.erase(IconPixels.begin() + removed);
    IconInfo.erase(IconInfo.begin() + removed);
    --LastIcon;
    // Deleting the only image leaves both vectors empty, so a slab and a zero record are put back
    // to keep one of each.
    if (IconPixels.empty()) {
        IconPixels.push_back(TakeSlab());
        IconInfo.resize(1);
    }
    // For example, deleting index 2 of three images makes LastIcon 1, and CurrentIcon becomes 1,
    // the new last image; deleting index 0 leaves CurrentIcon 0.
    CurrentIcon = static_cast<int16_t>(index <= LastIcon ? index : LastIcon);
}

PixelSlab IconDocument::TakeSlab()
{
    if (spareSlabs_.Slabs.empty())
        return PixelSlab();
    PixelSlab slab = std::move(spareSlabs_.Slabs.back());
    spareSlabs_.Slabs.pop_back();
    return slab;
}

} // namespace glimworth
