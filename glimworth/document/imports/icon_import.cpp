#include "glimworth/document/imports/icon_import.h"

#include "glimworth/document/formats/bitmap_image_decoder.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/imports/import_messages.h"
#include "glimworth/document/pixel_slab.h"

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
    uint64_t offset = 0;
    while (offset + 41 < file.size() && !IsSmallBitmapHeader(file, offset))
        ++offset;
    if (offset + 41 >= file.size())
        return false;
    // The whole width and height are checked before anything is allocated.
    const std::optional<IconBitmapHeader> header = ReadIconBitmapHeader(file, offset);
    if (!header || !file.Contains(offset + IconBitmapHeader::HeaderSize, IconBitmapDataLength(*header)))
        return false;
    PixelSlab slab;
    if (DecodeBitmapImage(file, offset, *header, slab, Mask32Bit::PictureImport) != BitmapDecodeResult::Decoded)
        return false;

    selection.ResizeBuffer(static_cast<int16_t>(header->Width - 1), static_cast<int16_t>(header->Height - 1));
    for (int y = 0; y < header->Height; ++y)
        for (int x = 0; x < header->Width; ++x)
            for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
                selection.SelPixels.at(x, y, plane) = slab.at(x, y, plane);
    return true;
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
