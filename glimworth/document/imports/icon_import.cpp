#include "glimworth/document/imports/icon_import.h"

#include "glimworth/document/formats/bitmap_image_decoder.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/imports/import_messages.h"

namespace glimworth {

namespace {
// A bitmap header of an image narrow enough to import starts at offset. Only
// the low bytes of the width and the doubled height are tested here, which
// passes over 128- and 256-pixel images.
bool IsSmallBitmapHeader(ByteView file, uint64_t offset)
{
    return file.Byte(offset) == IconBitmapHeader::HeaderSize && file.Byte(offset + 1) == 0 &&
           file.Byte(offset + 16) == 0 && file.Byte(offset + 18) == 0 && file.Byte(offset + 24) == 0 &&
           file.Byte(offset + 12) == 1 && IsIconBitDepth(file.Byte(offset + 14)) && file.Byte(offset + 4) >= 1 &&
           file.Byte(offset + 4) <= 127 && file.Byte(offset + 8) / 2 >= 1;
}
} // namespace

bool DecodeIconImport(const std::vector<uint8_t>& bytes, Selection& selection)
{
    const ByteView file(bytes);
    uint64_t offset = file.Find(IconBitmapHeader::HeaderSize, 0);
    while (offset + 41 < file.size() && !IsSmallBitmapHeader(file, offset))
        offset = file.Find(IconBitmapHeader::HeaderSize, offset + 1);
    if (offset + 41 >= file.size())
        return false;
    // The whole width and height are checked before anything is allocated.
    const std::optional<IconBitmapHeader> header = ReadIconBitmapHeader(file, offset);
    if (!header || !file.Contains(offset + IconBitmapHeader::HeaderSize, IconBitmapDataLength(*header)))
        return false;
    selection.ResizeBuffer(static_cast<int16_t>(header->Width - 1), static_cast<int16_t>(header->Height - 1));
    return DecodeBitmapImage(file, offset, *header, selection.SelPixels, Mask32Bit::PictureImport) ==
           BitmapDecodeResult::Decoded;
}

bool ImportIconImage(Selection& selection, Questions& questions, const std::string& picturePath)
{
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(picturePath);
    if (file && DecodeIconImport(*file, selection))
        return true;
    ShowFileFailure(questions, picturePath, CorruptFileText());
    return false;
}

} // namespace glimworth
