#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The published Windows records of icon and cursor files, with their field
// names, written packed and little-endian.

struct ICONDIR {
    static constexpr uint32_t Size = 6;
    static constexpr uint16_t TypeIcon = 1;
    static constexpr uint16_t TypeCursor = 2;
    uint16_t idReserved = 0;
    uint16_t idType = TypeIcon;
    uint16_t idCount = 0;
};

// In a cursor file wPlanes and wBitCount hold the hotspot's x and y.
struct ICONDIRENTRY {
    static constexpr uint32_t Size = 16;
    uint8_t bWidth = 0;
    uint8_t bHeight = 0;
    uint8_t bColorCount = 0;
    uint8_t bReserved = 0;
    uint16_t wPlanes = 0;
    uint16_t wBitCount = 0;
    uint32_t dwBytesInRes = 0;
    uint32_t dwImageOffset = 0;
};

struct BITMAPINFOHEADER {
    static constexpr uint32_t Size = 40;
    uint32_t biSize = Size;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// Width or height byte of a directory entry: 0 stands for 256.
constexpr uint8_t EntrySide(int16_t lastIndex) { return lastIndex < 255 ? static_cast<uint8_t>(lastIndex + 1) : 0; }

// The directory entry of an icon image (planes 1, the depth, the colour count
// of 1- and 4-bit images).
ICONDIRENTRY MakeIconEntry(const IconImageInfo& info, uint32_t bytesInRes, uint32_t imageOffset);
// The directory entry of a cursor image: the hotspot in place of planes and
// depth, colour count 0 for every depth.
ICONDIRENTRY MakeCursorEntry(const IconImageInfo& info, int16_t hotspotX, int16_t hotspotY, uint32_t bytesInRes,
                             uint32_t imageOffset);

void AppendRecord(std::vector<uint8_t>& out, const ICONDIR& record);
void AppendRecord(std::vector<uint8_t>& out, const ICONDIRENTRY& record);
void AppendRecord(std::vector<uint8_t>& out, const BITMAPINFOHEADER& record);

} // namespace glimworth
