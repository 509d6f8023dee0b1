// Pixel transfer members of the image object: rectangles in other layouts,
// the alpha mask, BMP encoding, and the kept original bytes.
#include <QFile>

#include <cstring>

#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/file_access.h"

namespace glimworth {

namespace {
// Bytes per row: width times bytesPerPixel, rounded up to a multiple of four when wordAligned; 3
// pixels of 3 bytes give 9, padded to 12.
std::size_t RowStride(int width, int bytesPerPixel, bool wordAligned)
{
    const std::size_t bytes = std::size_t(width) * bytesPerPixel;
    return wordAligned ? (bytes + 3) & ~std::size_t{3} : bytes;
}

// Writes the low bytes count bytes of value, least significant first, as the BMP headers need.
void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
} // namespace

// Validates a request against the image: a zero width or height runs to the right or bottom edge,
// so x 10 with width 0 on a 100-pixel-wide image gives 90 columns ending at column 99. A rectangle
// reaching past an edge, any negative argument, a start outside the image or no image at all gives
// nothing rather than a clipped rectangle.
std::optional<QRect> c32bppDIB::Area(int x, int y, int width, int height) const
{
    if (!HasImage() || x < 0 || y < 0 || width < 0 || height < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    const QRect area(x, y, width == 0 ? width_ - x : width, height == 0 ? height_ - y : height);
    if (area.right() >= width_ || area.bottom() >= height_)
        return std::nullopt;
    return area;
}

bool c32bppDIB::GetDIBbits(std::vector<uint8_t>& outStream, const PixelLayout& layout, int x, int y, int width, int height) const
{
    const std::optional<QRect> area = Area(x, y, width, height);
    if (!area)
        return false;
    const int bytesPerPixel = layout.fourBytes ? 4 : 3;
    const std::size_t stride = RowStride(area->width(), bytesPerPixel, layout.wordAligned);
    // assign zero-fills, so the padding at the end of each word-aligned row is 0.
    outStream.assign(stride * area->height(), 0);
    for (int r = 0; r < area->height(); ++r) {
        // With bottomUp the first output row holds the area's last row.
        const int row = layout.bottomUp ? area->height() - 1 - r : r;
        uint8_t* out = outStream.data() + stride * r;
        for (int c = 0; c < area->width(); ++c, out += bytesPerPixel) {
            const uint8_t* p = pixels_.data() + Offset(area->x() + c, area->y() + row);
            uint8_t blue = p[0], green = p[1], red = p[2];
            // Premultiplies colour by alpha with rounding: blue 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100. Opaque pixels keep their colour.
            if (layout.premultiplied && p[3] != 255) {
                blue = static_cast<uint8_t>((blue * p[3] + 127) / 255);
                green = static_cast<uint8_t>((green * p[3] + 127) / 255);
                red = static_cast<uint8_t>((red * p[3] + 127) / 255);
            }
            out[0] = layout.bgrOrder ? blue : red;
            out[1] = green;
            out[2] = layout.bgrOrder ? red : blue;
            // Alpha is written only in four-byte layouts; three-byte output drops it.
            if (layout.fourBytes)
                out[3] = p[3];
        }
    }
    return true;
}

bool c32bppDIB::SetDIBbits(const std::vector<uint8_t>& inStream, const PixelLayout& layout, int dstX, int dstY, int dstWidth, int dstHeight)
{
    const std::optional<QRect> area = Area(dstX, dstY, dstWidth, dstHeight);
    const int bytesPerPixel = layout.fourBytes ? 4 : 3;
    // The stream must hold at least the full padded area; extra bytes are ignored.
    if (!area || inStream.size() < RowStride(area->width(), bytesPerPixel, layout.wordAligned) * area->height())
        return false;
    const std::size_t stride = RowStride(area->width(), bytesPerPixel, layout.wordAligned);
    for (int r = 0; r < area->height(); ++r) {
        const int row = layout.bottomUp ? area->height() - 1 - r : r;
        const uint8_t* in = inStream.data() + stride * r;
        for (int c = 0; c < area->width(); ++c, in += bytesPerPixel) {
            const int alpha = layout.fourBytes ? in[3] : 255;
            // Colour is packed with red in the low byte, green next and blue above it, and handed
            // with alpha and the premultiplied flag to SetPixel.
            const int red = layout.bgrOrder ? in[2] : in[0], blue = layout.bgrOrder ? in[0] : in[2];
            (void)SetPixel(area->x() + c, area->y() + row, red | in[1] << 8 | blue << 16, alpha, layout.premultiplied);
        }
    }
    return true;
}

bool c32bppDIB::GetAlphaMask(std::vector<uint8_t>& outStream, bool wordAligned, bool bottomUp, int x, int y, int width, int height) const
{
    const std::optional<QRect> area = Area(x, y, width, height);
    if (!area)
        return false;
    // One alpha byte per pixel, with the same row order and padding rules as GetDIBbits.
    const std::size_t stride = RowStride(area->width(), 1, wordAligned);
    outStream.assign(stride * area->height(), 0);
    for (int r = 0; r < area->height(); ++r) {
        const int row = bottomUp ? area->height() - 1 - r : r;
        for (int c = 0; c < area->width(); ++c)
            outStream[stride * r + c] = pixels_[Offset(area->x() + c, area->y() + row) + 3];
    }
    return true;
}

bool c32bppDIB::SaveToStream(std::vector<uint8_t>& outStream) const
{
    // Cleared first so that any failure leaves the stream empty.
    outStream.clear();
    if (!HasImage())
        return false;
    // 24 bits per pixel unless alpha_ is set; the layout passed below must produce rows matching
    // this bit count, since the header declares it.
    const int bits = alpha_ ? 32 : 24;
    std::vector<uint8_t> rows;
    if (!GetDIBbits(rows, PixelLayout{true, alpha_, true, true, false}))
        return false;
    // A 14-byte file header and a 40-byte info header, with the rows right after them. For a 2x2
    // 24-bit image each row is 6 bytes padded to 8, so the rows take 16 bytes and the file 70.
    constexpr uint32_t HeadersSize = 14 + 40;
    std::vector<uint8_t> bmp{'B', 'M'};
    AppendLittleEndian(bmp, HeadersSize + static_cast<uint32_t>(rows.size()), 4);
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, HeadersSize, 4);
    AppendLittleEndian(bmp, 40, 4);
    AppendLittleEndian(bmp, static_cast<uint32_t>(width_), 4);
    // A positive height marks the rows as stored bottom-up.
    AppendLittleEndian(bmp, static_cast<uint32_t>(height_), 4);
    AppendLittleEndian(bmp, 1, 2);
    AppendLittleEndian(bmp, static_cast<uint32_t>(bits), 2);
    AppendLittleEndian(bmp, 0, 4); // no compression
    AppendLittleEndian(bmp, static_cast<uint32_t>(rows.size()), 4);
    for (int i = 0; i < 4; ++i) // resolutions and colour counts
        AppendLittleEndian(bmp, 0, 4);
    bmp.insert(bmp.end(), rows.begin(), rows.end());
    outStream = std::move(bmp);
    return true;
}

bool c32bppDIB::SaveToFile(const std::string& fileName) const
{
    std::vector<uint8_t> bmp;
    // An empty name fails before anything is encoded; the file is written only when encoding
    // succeeds.
    return !fileName.empty() && SaveToStream(bmp) && WriteFileReplacing(fileName, bmp);
}

bool c32bppDIB::GetOrginalFormat(std::vector<uint8_t>& outStream) const
{
    if (originalFormatBytes_.empty())
        return false;
    outStream = originalFormatBytes_;
    return true;
}

bool c32bppDIB::LoadPicture_FromOrignalFormat()
{
    // Copied first so the bytes handed to LoadPicture_Stream stay valid even if loading replaces
    // originalFormatBytes_.
    const std::vector<uint8_t> kept = originalFormatBytes_;
    return !kept.empty() && LoadPicture_Stream(kept, 0, 0, true);
}

bool c32bppDIB::LoadPicture_Resource(const std::string& resIndex, const std::string& resSection)
{
    // Reads the Qt resource at :/section/index; a resource that cannot be opened fails without
    // loading anything.
    QFile resource(QString::fromStdString(":/" + resSection + "/" + resIndex));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = resource.readAll();
    return LoadPicture_Stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace glimworth
