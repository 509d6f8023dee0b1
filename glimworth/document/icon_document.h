#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glimworth/document/pixel_slab.h"

namespace glimworth {

// Format record of one image. Sizes are last indexes (width = MaxX + 1) and the
// height comes first, as in every stored copy of this record.
struct IconImageInfo {
    int16_t MaxY = 0;
    int16_t MaxX = 0;
    int16_t BitDepth = 0;   // 1, 4, 8, 24 or 32
    int16_t Rate = 0;       // frame display time in jiffies (1/60 s); 0 = not set
    int16_t Compressed = 0; // 1 = stored PNG-compressed inside the icon file

    int Width() const { return MaxX + 1; }
    int Height() const { return MaxY + 1; }
    bool operator==(const IconImageInfo&) const = default;
};

// Cursor and animated-cursor data. An unset value reads as empty text or 0.
struct DocumentProperties {
    std::string Title;    // animated cursor's RIFF "INAM"
    std::string Author;   // animated cursor's RIFF "IART"
    int16_t HotspotX = 0;
    int16_t HotspotY = 0;
    std::string Sequence; // step order: each frame index followed by a comma, "0,2,1,"
};

// A cursor file of which the document holds only the first image. A save
// over it loses the others, so it asks first. Path empty: nothing left out.
struct PartlyOpenedFile {
    std::string Path;
    int ImagesHeld = 0;
};

// The one open icon, cursor or animated cursor.
class IconDocument {
public:
    static constexpr int MaxImages = 175;
    static constexpr int MaxSide = PixelSlab::Side;

    IconDocument();

    // The images: slab i and record i belong to image i. At least one slab is
    // always allocated, even when the document has no image (LastIcon -1).
    std::vector<PixelSlab> IconPixels;
    std::vector<IconImageInfo> IconInfo;

    int16_t LastIcon = -1;   // image count - 1
    int16_t CurrentIcon = 0; // -1 after a reset, until an image is added
    DocumentProperties DocProps;
    bool HasSequence = false;
    bool CURMode = false;
    bool ANIMode = false;
    std::string FileName;    // in request mode the request's save path
    bool FileNamed = false;  // bound to FileName (opened from it or saved to it)
    bool Saved = true;
    PartlyOpenedFile PartlyOpened;
    int16_t CurMaxX = 0;     // copies of the current image's size, kept by the window
    int16_t CurMaxY = 0;

    int ImageCount() const { return LastIcon + 1; }
    bool IsFull() const { return ImageCount() >= MaxImages; }
    bool HasImage(int index) const { return index >= 0 && index <= LastIcon; }
    // The current image's BitDepth; 0 when no image is current.
    int16_t CurrentDepth() const { return HasImage(CurrentIcon) ? Info(CurrentIcon).BitDepth : int16_t{0}; }

    int32_t& Pixel(int image, int x, int y, int plane) { return IconPixels[static_cast<std::size_t>(image)].at(x, y, plane); }
    int32_t Pixel(int image, int x, int y, int plane) const { return IconPixels[static_cast<std::size_t>(image)].at(x, y, plane); }
    IconImageInfo& Info(int image) { return IconInfo[static_cast<std::size_t>(image)]; }
    const IconImageInfo& Info(int image) const { return IconInfo[static_cast<std::size_t>(image)]; }

    // Empties the image arrays: one slab, blank (TransparentColor over opaque)
    // where the first image lay, one zero record, no image. Cells outside an
    // image's size carry no meaning, in this slab as in every other. Only that
    // area is refilled, and nothing when no image has been added since the
    // last ClearImages: every read empties the document before it starts and
    // after a failure, and a small file must not pay for 512 KiB of fills.
    // Properties, file binding and modes are the callers' business.
    void ClearImages();

    // Appends an image of the given format and makes it current. Its cells
    // inside the format are TransparentColor; a Compressed of -1 leaves the
    // field 0. Returns false, changing nothing, when the document is full.
    // A reader that writes every cell itself passes blank false.
    bool AddImage(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed, bool blank = true);

    // Removes one image; the later ones move down. An index past the last image
    // removes the last; a negative index does nothing. CurrentIcon becomes the
    // index, or the new last image when the index no longer exists.
    void DeleteImage(int index);

private:
    // Slabs of removed images, reused by AddImage: a slab is 512 KiB whatever
    // its image's size, and reading a file of many small images must not
    // allocate and clear one per image. Cells outside an image's size carry no
    // meaning, so a reused slab is only reset inside the new image.
    struct SlabPool {
        SlabPool() = default;
        // A copy of the document starts with an empty pool.
        SlabPool(const SlabPool&) {}
        SlabPool& operator=(const SlabPool&) { return *this; }
        SlabPool(SlabPool&&) noexcept = default;
        SlabPool& operator=(SlabPool&&) noexcept = default;
        std::vector<PixelSlab> Slabs;
    };
    SlabPool spareSlabs_;
    bool cleared_ = false; // no image added or removed since the last ClearImages
    PixelSlab TakeSlab();
};

} // namespace glimworth
