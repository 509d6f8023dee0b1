#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/icon_document.h"
#include "glimworth/document/formats/icon_file_records.h"

namespace glimworth {

class c32bppDIB;

// Bytes of one bitmap row of the given width: rows are padded to 4 bytes.
constexpr int RowStride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The depths that an image in bitmap form can have.
constexpr bool IsEncodableDepth(int bitDepth)
{
    return bitDepth == 1 || bitDepth == 4 || bitDepth == 8 || bitDepth == 24 || bitDepth == 32;
}

// Colour rows plus AND rows, palette not included.
int32_t GetImageDataSize(const IconImageInfo& info);
// Bytes the image takes in bitmap form: header, palette, colour and AND rows.
// This is the size callers show and the size cursors and single-image exports
// write; only an icon file stores images flagged Compressed as PNG instead.
int32_t GetImageEntrySize(const IconImageInfo& info);

BITMAPINFOHEADER MakeBitmapHeader(const IconImageInfo& info);

// The encoders append the palette and the colour rows of one image (bottom
// row first, each padded to 4 bytes), then its AND rows.
void Encode1BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);
void Encode4BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);
// Builds a palette of its own work buffer, so no shared buffer is disturbed.
void Encode8BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);
void Encode24BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);
void Encode32BitImage(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);
// Bit set for transparent pixels, and for screen-inverse pixels below 32 bits.
void EncodeANDMask(const PixelSlab& pixels, const IconImageInfo& info, std::vector<uint8_t>& out);

// Appends image index of the document in bitmap form (BITMAPINFOHEADER,
// palette, colour rows, AND rows). The 8-bit palette step shows its status
// text. False, appending nothing, for a depth no encoder writes.
[[nodiscard]] bool AppendBitmapImage(const IconDocument& document, int index, DocumentView& view,
                                     std::vector<uint8_t>& out);

// Fills a new image object with the image: colour and alpha = 255 -
// transparency; transparent and screen-inverse pixels fully transparent. Sets
// the PNG filter mode 0, so the own PNG writer encodes it first.
[[nodiscard]] bool FillImageObject(const PixelSlab& pixels, const IconImageInfo& info, c32bppDIB& image);
// The image as PNG bytes; nothing when the image object could not encode it.
std::optional<std::vector<uint8_t>> EncodePNGImage(const PixelSlab& pixels, const IconImageInfo& info);

} // namespace glimworth
