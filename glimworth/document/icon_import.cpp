/*
 * Imports one image from a file's bytes into the Selection buffer. It scans for the first 40-byte
 * bitmap header that passes a byte-level test, checks the full width and height, decodes the image
 * with DecodeBitmapImage and copies its colours into the resized buffer. Masked black cells become
 * TransparentColor and masked white cells InverseColor. A 32-bit image's alpha becomes
 * transparency 255 - alpha. Any read or decode failure is reported by ImportIconImage as a corrupt
 * file.
 */
#include "glimworth/document/icon_import.h"

#include <cmath>

#include "glimworth/document/bitmap_image_decoder.h"
#include "glimworth/document/file_bytes.h"
#include "glimworth/document/import_messages.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/special_colors.h"

namespace glimworth {

namespace {
constexpr uint8_t BitmapHeaderSize = 40;
constexpr int32_t MaxIconSide = 256;
constexpr int32_t White = RGB(255, 255, 255);

// Little-endian 32-bit value; 0 when it would exceed 2147483647.
int32_t BytesToLong(const uint8_t* bytes)
{
    // bytes[3] is widened before its shift so the top byte does not land in an int's sign bit;
    // bytes 00 00 00 80 give 2147483648, which returns 0.
    const uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

// A bitmap header of an image narrow enough to import starts at this offset.
bool IsSmallBitmapHeader(const uint8_t* at)
{
    const uint8_t bitCount = at[14];
    // Only single bytes are tested: the size byte 40 with the byte after it 0, a plane byte of 1,
    // a listed bit count, a width low byte from 1 to 127, and a height low byte of at least 2,
    // because integer halving must reach 1.
    return at[0] == BitmapHeaderSize && at[1] == 0 && at[16] == 0 && at[18] == 0 && at[24] == 0 && at[12] == 1 &&
           (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32) && at[4] >= 1 &&
           at[4] <= 127 && at[8] / 2 >= 1;
}
} // namespace

bool DecodeIconImport(const std::vector<uint8_t>& bytes, Selection& selection)
{
    std::size_t offset = 0;
    // The scan only tests offsets with at least 42 bytes from the offset to the end; a file
    // shorter than that fails without any test.
    while (offset + 41 < bytes.size() && !IsSmallBitmapHeader(&bytes[offset]))
        ++offset;
    if (offset + 41 >= bytes.size())
        return false;

    const uint8_t* at = &bytes[offset];
    BitmapImageHeader header;
    header.Width = BytesToLong(at + 4);
    // The stored height counts the colour rows and the AND rows.
    header.Height = static_cast<int>(std::nearbyint(BytesToLong(at + 8) / 2.0));
    header.BitCount = at[14];
    header.DataStart = offset + BitmapHeaderSize;
    // Only the width's low byte was tested: check the whole size before allocating.
    if (header.Width < 1 || header.Width > MaxIconSide || header.Height < 1 || header.Height > MaxIconSide)
        return false;
    DecodedBitmapImage image;
    if (!DecodeBitmapImage(bytes, header, image))
        return false;

    selection.ResizeBuffer(static_cast<int16_t>(header.Width - 1), static_cast<int16_t>(header.Height - 1));
    for (int y = 0; y < header.Height; ++y) {
        for (int x = 0; x < header.Width; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y) * header.Width + x;
            int32_t color = image.Colors[cell];
            // Only masked cells are remapped; a masked cell of any other colour keeps its colour.
            if (image.Masked[cell] && color == 0)
                color = TransparentColor;
            else if (image.Masked[cell] && color == White)
                color = InverseColor;
            selection.SelPixels.at(x, y, PixelSlab::ColourPlane) = color;
            if (header.BitCount == 32)
                selection.SelPixels.at(x, y, PixelSlab::TransparencyPlane) = 255 - image.Alpha[cell];
        }
    }
    return true;
}

bool ImportIconImage(Selection& selection, Questions& questions, const std::string& picturePath)
{
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(picturePath, bytes) && DecodeIconImport(bytes, selection))
        return true;
    ShowFileFailure(questions, picturePath, CorruptFileText());
    return false;
}

} // namespace glimworth
