#pragma once
#include <cstdint>
#include <optional>

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// The fields of a BITMAPINFOHEADER that an icon image needs.
struct IconBitmapHeader {
    static constexpr uint8_t HeaderSize = 40; // biSize; also the byte that tells a bitmap from PNG data

    int Width = 0;    // 1..256
    int Height = 0;   // 1..256: half of biHeight, which counts colour and mask rows
    int BitCount = 0; // 1, 4, 8, 24 or 32
};

// biHeight counts colour rows plus mask rows: half of it, halves rounded to the
// even neighbour as the stored form has always been read.
int64_t IconRowsFromBiHeight(uint32_t biHeight);

// True for the depths an icon image may have.
bool IsIconBitDepth(int bitCount);

// The header at offset when it lies inside the file and gives a size of
// 1..256 each way and a depth of 1, 4, 8, 24 or 32.
std::optional<IconBitmapHeader> ReadIconBitmapHeader(ByteView file, uint64_t offset);

// Bytes from the end of the header to the end of the last AND row: palette,
// colour rows and mask rows.
uint64_t IconBitmapDataLength(const IconBitmapHeader& header);

enum class BitmapDecodeResult {
    Decoded,
    Truncated, // the colour rows run past the end of the file: nothing was stored
    Broken,    // the palette runs past the end of the file
};

// How the AND mask acts on a 32-bit image. An image that carries alpha is drawn
// by it: the mask decides only pixels whose alpha is 0, so producers that set
// the mask bit under visible pixels leave no holes. In the document masked
// white has no screen-inverse, and an image whose alpha bytes are all 0
// carries no alpha, so its pixels are opaque and the mask decides each of
// them. The picture import keeps masked white as InverseColor and takes an
// image without alpha as it is stored.
enum class Mask32Bit { Document, PictureImport };

// Decodes the palette, colour rows and AND mask that follow the header at
// headerOffset into slab (rows top-down). Masked black becomes
// TransparentColor and masked white InverseColor (in 32-bit images as mask32
// says); 32-bit images get their transparency in plane 1, others 0. Mask rows that
// run past the end of the file count as masked. The target is a document
// slab or a buffer of at least the image's size.
[[nodiscard]] BitmapDecodeResult DecodeBitmapImage(ByteView file, uint64_t headerOffset, const IconBitmapHeader& header,
                                                   PixelSlab& slab, Mask32Bit mask32 = Mask32Bit::Document);
[[nodiscard]] BitmapDecodeResult DecodeBitmapImage(ByteView file, uint64_t headerOffset, const IconBitmapHeader& header,
                                                   PixelBuffer& buffer, Mask32Bit mask32);

} // namespace glimworth
