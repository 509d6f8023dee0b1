#include "glimworth/document/formats/icon_image_decoder.h"

#include "glimworth/document/formats/bitmap_image_decoder.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {

// PNG data carries alpha: an entry that names no icon depth is a 32-bit image.
int16_t PNGImageDepth(int16_t entryBitDepth) { return IsIconBitDepth(entryBitDepth) ? entryBitDepth : 32; }

bool DecodePNGImage(IconDocument& document, int index, ByteView file, const ImageLocation& location)
{
    if (location.Size == 0 || !file.Contains(location.Offset, location.Size))
        return false;
    const auto begin = file.bytes().begin() + static_cast<std::ptrdiff_t>(location.Offset);
    const std::vector<uint8_t> stream(begin, begin + static_cast<std::ptrdiff_t>(location.Size));
    c32bppDIB image;
    image.SetMaxDimension(IconDocument::MaxSide);
    if (!image.LoadPicture_Stream(stream) || image.Width() < 1 || image.Height() < 1)
        return false;

    IconImageInfo& info = document.Info(index);
    info.MaxX = static_cast<int16_t>(image.Width() - 1);
    info.MaxY = static_cast<int16_t>(image.Height() - 1);
    info.BitDepth = PNGImageDepth(info.BitDepth);
    info.Compressed = 1;
    PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            int32_t alpha = 0;
            slab.at(x, y, PixelSlab::ColourPlane) = image.GetPixel(x, y, alpha, false);
            slab.at(x, y, PixelSlab::TransparencyPlane) = 255 - alpha;
        }
    return true;
}

void BlankImage(PixelSlab& slab, const IconBitmapHeader& header)
{
    for (int y = 0; y < header.Height; ++y)
        for (int x = 0; x < header.Width; ++x) {
            slab.at(x, y, PixelSlab::ColourPlane) = TransparentColor;
            slab.at(x, y, PixelSlab::TransparencyPlane) = 0;
        }
}

} // namespace

bool DecodeImage(IconDocument& document, int index, ByteView file, const ImageLocation& location)
{
    if (!file.Contains(location.Offset, 1))
        return false;
    if (file.Byte(location.Offset) != IconBitmapHeader::HeaderSize)
        return DecodePNGImage(document, index, file, location);

    const std::optional<IconBitmapHeader> header = ReadIconBitmapHeader(file, location.Offset);
    if (!header)
        return false;
    IconImageInfo& info = document.Info(index);
    info.MaxX = static_cast<int16_t>(header->Width - 1);
    info.MaxY = static_cast<int16_t>(header->Height - 1);
    info.BitDepth = static_cast<int16_t>(header->BitCount);
    info.Compressed = 0;
    PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    switch (DecodeBitmapImage(file, location.Offset, *header, slab)) {
    case BitmapDecodeResult::Decoded: return true;
    case BitmapDecodeResult::Truncated: BlankImage(slab, *header); return true;
    case BitmapDecodeResult::Broken: return false;
    }
    return false;
}

bool DecodeImages(IconDocument& document, DocumentView& view, ByteView file, const std::vector<ImageLocation>& locations)
{
    const std::string loading = GetLangString("Constants", "LoadingIcon", "Loading icon");
    const std::string of = GetLangString("Constants", "Of", "of");
    const std::string count = std::to_string(locations.size());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        view.SetStatusText(loading + " " + std::to_string(i + 1) + " " + of + " " + count + ".");
        view.PumpEvents();
        if (!DecodeImage(document, static_cast<int>(i), file, locations[i]))
            return false;
    }
    return true;
}

} // namespace glimworth
