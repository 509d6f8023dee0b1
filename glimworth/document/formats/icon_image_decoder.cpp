/*
 * Decodes the images that an icon directory or a scan has located into the document's pixel slabs.
 * DecodeImage picks the form from the image's first byte. A 40 leads to the bitmap header reader
 * and DecodeBitmapImage; any other byte is handed to the image object as PNG, whose rows are split
 * into the colour and transparency planes. RecordAndDecodeImages records each image, updates the
 * status line, lets events run and decodes it, then stops at the first failure.
 */
#include "glimworth/document/formats/icon_image_decoder.h"

#include <cstring>

#include "glimworth/document/document_operations.h"
#include "glimworth/document/formats/bitmap_image_decoder.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {

// PNG data carries alpha: an entry that names no icon depth is a 32-bit image.
int16_t PNGImageDepth(int16_t entryBitDepth) { return IsIconBitDepth(entryBitDepth) ? entryBitDepth : 32; }

// One row of the image's blue, green, red, alpha pixels (not premultiplied)
// into the colour and transparency planes, eight pixels at a time through
// local copies, which the compiler turns into a few wide instructions.
void ConvertRow(const uint8_t* pixels, int width, int32_t* colours, int32_t* transparency)
{
    constexpr int Pixels = 8;
    const auto colour = [](uint32_t bgra) {
        // Copies each pixel as a little-endian word, so its bytes B,G,R,A become 0xAARRGGBB. This
        // lambda moves red to the low byte: bytes 10 20 30 FF give the colour 0x102030.
        return static_cast<int32_t>((bgra >> 16 & 0xFF) | (bgra & 0xFF00) | (bgra & 0xFF) << 16);
    };
    // Transparency is the inverse of alpha: alpha 255 gives 0, and alpha 0 gives 255.
    const auto clearness = [](uint32_t bgra) { return 255 - static_cast<int32_t>(bgra >> 24); };
    int x = 0;
    for (; x + Pixels <= width; x += Pixels) {
        uint32_t group[Pixels];
        int32_t groupColours[Pixels], groupTransparency[Pixels];
        std::memcpy(group, pixels + 4 * x, sizeof group);
        for (int k = 0; k < Pixels; ++k) {
            groupColours[k] = colour(group[k]);
            groupTransparency[k] = clearness(group[k]);
        }
        std::memcpy(colours + x, groupColours, sizeof groupColours);
        std::memcpy(transparency + x, groupTransparency, sizeof groupTransparency);
    }
    // This loop converts the pixels left after the whole groups; for width 20 that is two groups
    // of 8 and then 4 single pixels.
    for (; x < width; ++x) {
        uint32_t bgra;
        std::memcpy(&bgra, pixels + 4 * x, 4);
        colours[x] = colour(bgra);
        transparency[x] = clearness(bgra);
    }
}

bool DecodePNGImage(IconDocument& document, int index, ByteView file, const ImageLocation& location)
{
    // An empty size or a range that runs past the end of the file is refused before anything is
    // decoded.
    if (location.Size == 0 || !file.Contains(location.Offset, location.Size))
        return false;
    c32bppDIB image;
    image.SetMaxDimension(IconDocument::MaxSide);
    if (!image.LoadPicture_Stream(file.bytes().subspan(location.Offset, location.Size)) || image.Width() < 1 ||
        image.Height() < 1)
        return false;

    IconImageInfo& info = document.Info(index);
    info.MaxX = static_cast<int16_t>(image.Width() - 1);
    info.MaxY = static_cast<int16_t>(image.Height() - 1);
    // The depth from the directory entry is kept only when it is an icon depth; any other value
    // becomes 32.
    info.BitDepth = PNGImageDepth(info.BitDepth);
    // Compressed 1 marks the image as PNG data, which an icon file stores as PNG again.
    info.Compressed = 1;
    PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    // ConvertRow writes Width values from the pointer for column 0, so it relies on each slab row
    // of a plane being contiguous in x.
    for (int y = 0; y < image.Height(); ++y)
        ConvertRow(image.BitsPointer() + static_cast<std::size_t>(y) * image.scanWidth(), image.Width(),
                   &slab.at(0, y, PixelSlab::ColourPlane), &slab.at(0, y, PixelSlab::TransparencyPlane));
    return true;
}

} // namespace

bool DecodeImage(IconDocument& document, int index, ByteView file, const ImageLocation& location)
{
    if (!file.Contains(location.Offset, 1))
        return false;
    // A bitmap image begins with its header size, 40, as a little-endian dword. PNG data begins
    // with 0x89 and so goes to the PNG path.
    if (file.Byte(location.Offset) != IconBitmapHeader::HeaderSize)
        return DecodePNGImage(document, index, file, location);

    const std::optional<IconBitmapHeader> header = ReadIconBitmapHeader(file, location.Offset);
    if (!header)
        return false;
    IconImageInfo& info = document.Info(index);
    // Sizes are kept as last indices, so a width of 32 is stored as MaxX 31.
    info.MaxX = static_cast<int16_t>(header->Width - 1);
    info.MaxY = static_cast<int16_t>(header->Height - 1);
    info.BitDepth = static_cast<int16_t>(header->BitCount);
    info.Compressed = 0;
    PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    switch (DecodeBitmapImage(file, location.Offset, *header, slab)) {
    case BitmapDecodeResult::Decoded: return true;
    case BitmapDecodeResult::Truncated:
        // Rows cut short by the end of the file leave the whole image filled with
        // TransparentColor, and it still counts as decoded.
        slab.fillRect(header->Width - 1, header->Height - 1, TransparentColor, 0);
        return true;
    case BitmapDecodeResult::Broken: return false;
    }
    // This line is reached only by a result value outside the three cases.
    return false;
}

bool RecordAndDecodeImages(EditorState& state, DocumentView& view, ByteView file, const std::vector<FoundImage>& images)
{
    // The localized texts are fetched once, before the loop, and not once per image.
    const std::string loading = GetLangString("Constants", "LoadingIcon", "Loading icon");
    const std::string of = GetLangString("Constants", "Of", "of");
    const std::string count = std::to_string(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const FoundImage& image = images[i];
        // The image is recorded just before it is decoded, so index i is the slot that was just
        // made. This depends on the document having no images when the loop starts.
        if (!RecordIcon(state, view, image.MaxX, image.MaxY, image.BitDepth))
            return false;
        view.SetStatusText(loading + " " + std::to_string(i + 1) + " " + of + " " + count + ".");
        // Events are pumped between images so the window can repaint while a large file loads.
        view.PumpEvents();
        if (!DecodeImage(state.Document, static_cast<int>(i), file, image.Location))
            return false;
    }
    return true;
}

} // namespace glimworth
