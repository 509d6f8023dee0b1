/*
 * Builds directory entries from an image's size and depth and writes the three icon-file records
 * to a byte vector. Each writer appends the fields one by one, in the order they are declared,
 * through the little-endian helpers. The appended byte counts therefore equal the records' Size
 * constants: 6 for ICONDIR, 16 for ICONDIRENTRY and 40 for BITMAPINFOHEADER.
 */
#include "glimworth/document/formats/icon_file_records.h"

#include "glimworth/document/formats/little_endian_writer.h"

namespace glimworth {

ICONDIRENTRY MakeIconEntry(const IconImageInfo& info, uint32_t bytesInRes, uint32_t imageOffset)
{
    ICONDIRENTRY entry;
    // EntrySide turns the last index into the side byte: MaxX 31 gives 32, and MaxX 255 (a
    // 256-wide image) gives 0.
    entry.bWidth = EntrySide(info.MaxX);
    entry.bHeight = EntrySide(info.MaxY);
    // Only 1-bit and 4-bit images name a colour count (2 and 16); 8, 24 and 32 bits store 0.
    entry.bColorCount = info.BitDepth == 1 ? 2 : info.BitDepth == 4 ? 16 : 0;
    entry.wPlanes = 1;
    entry.wBitCount = static_cast<uint16_t>(info.BitDepth);
    entry.dwBytesInRes = bytesInRes;
    entry.dwImageOffset = imageOffset;
    return entry;
}

ICONDIRENTRY MakeCursorEntry(const IconImageInfo& info, int16_t hotspotX, int16_t hotspotY, uint32_t bytesInRes,
                             uint32_t imageOffset)
{
    // bColorCount and bReserved stay at their default 0 for cursors of every depth.
    ICONDIRENTRY entry;
    entry.bWidth = EntrySide(info.MaxX);
    entry.bHeight = EntrySide(info.MaxY);
    // The cast to 16 bits keeps the two's-complement bit pattern of the signed hotspot.
    entry.wPlanes = static_cast<uint16_t>(hotspotX);
    entry.wBitCount = static_cast<uint16_t>(hotspotY);
    entry.dwBytesInRes = bytesInRes;
    entry.dwImageOffset = imageOffset;
    return entry;
}

// The write order is the file layout, so reordering these calls changes the format.
void AppendRecord(std::vector<uint8_t>& out, const ICONDIR& record)
{
    AppendU16(out, record.idReserved);
    AppendU16(out, record.idType);
    AppendU16(out, record.idCount);
}

void AppendRecord(std::vector<uint8_t>& out, const ICONDIRENTRY& record)
{
    AppendU8(out, record.bWidth);
    AppendU8(out, record.bHeight);
    AppendU8(out, record.bColorCount);
    AppendU8(out, record.bReserved);
    AppendU16(out, record.wPlanes);
    AppendU16(out, record.wBitCount);
    AppendU32(out, record.dwBytesInRes);
    AppendU32(out, record.dwImageOffset);
}

void AppendRecord(std::vector<uint8_t>& out, const BITMAPINFOHEADER& record)
{
    AppendU32(out, record.biSize);
    // Signed fields are written as their 32-bit two's-complement pattern.
    AppendU32(out, static_cast<uint32_t>(record.biWidth));
    AppendU32(out, static_cast<uint32_t>(record.biHeight));
    AppendU16(out, record.biPlanes);
    AppendU16(out, record.biBitCount);
    AppendU32(out, record.biCompression);
    AppendU32(out, record.biSizeImage);
    AppendU32(out, static_cast<uint32_t>(record.biXPelsPerMeter));
    AppendU32(out, static_cast<uint32_t>(record.biYPelsPerMeter));
    AppendU32(out, record.biClrUsed);
    AppendU32(out, record.biClrImportant);
}

} // namespace glimworth
