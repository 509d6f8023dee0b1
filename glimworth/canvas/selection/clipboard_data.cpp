/*
 * Converts between the editor's selection buffer and clipboard data. EncodeSelectionBlock and
 * DecodeSelectionBlock serialize both planes after a magic header as little-endian 32-bit values.
 * CompositeOverWhite renders the same cells as an opaque picture, and SelectionMimeData puts both
 * forms on one QMimeData. For pasting, ClipboardOffersPicture inspects format names only.
 * ClipboardPicture prefers the editor's block, then the first image format whose size the reader
 * can tell, then decoded image data. Its Cells method builds the pixel buffer only when asked.
 */
#include "glimworth/canvas/selection/clipboard_data.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "glimworth/document/imports/import_limits.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
constexpr char Magic[] = "GWSEL1";
// sizeof counts the terminating NUL, which the block does not carry, so the magic is 6 bytes.
constexpr qsizetype MagicLength = sizeof(Magic) - 1;
// The header is the magic plus the width and height, 4 bytes each: 14 bytes.
constexpr qsizetype HeaderLength = MagicLength + 8;
constexpr int Planes[] = {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane};

void AppendInt(QByteArray& bytes, int32_t value)
{
    char little[4];
    // A fixed byte order makes a block read the same on any host.
    qToLittleEndian<int32_t>(value, little);
    bytes.append(little, 4);
}

int32_t ReadInt(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<int32_t>(bytes.constData() + offset); }

bool IsCellColour(int32_t value)
{
    // A colour cell is either a 24-bit RGB value or one of the three special markers.
    return (value >= 0 && value <= 0xFFFFFF) || value == TransparentColor || value == InverseColor ||
           value == EmptyColor;
}

bool IsImageFormat(const QString& format) { return format.startsWith(QLatin1String("image/")); }

PixelBuffer OpaqueOverWhite(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // PixelBuffer takes last indices rather than sizes, hence the - 1.
    PixelBuffer cells(argb.width() - 1, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = row[x];
            cells.at(x, y, PixelSlab::ColourPlane) =
                BlendColors(FromQRgb(pixel), White, 255 - qAlpha(pixel));
            cells.at(x, y, PixelSlab::TransparencyPlane) = 0;
        }
    }
    return cells;
}
} // namespace

QByteArray EncodeSelectionBlock(const PixelBuffer& cells)
{
    const int width = cells.MaxX() + 1;
    const int height = cells.MaxY() + 1;
    QByteArray block(Magic, MagicLength);
    // Each cell takes 8 bytes, 4 per plane. A 16 x 16 selection gives 14 + 2048 = 2062 bytes.
    block.reserve(HeaderLength + qsizetype{width} * height * 8);
    AppendInt(block, width);
    AppendInt(block, height);
    for (int plane : Planes)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                AppendInt(block, cells.at(x, y, plane));
    return block;
}

std::optional<PixelBuffer> DecodeSelectionBlock(const QByteArray& block)
{
    // Checking the length first keeps the two header reads inside the block.
    if (block.size() < HeaderLength || !block.startsWith(QByteArray(Magic, MagicLength)))
        return std::nullopt;
    const int32_t width = ReadInt(block, MagicLength);
    const int32_t height = ReadInt(block, MagicLength + 4);
    // The product is computed in qsizetype. An exact size match guarantees that every later
    // ReadInt lies inside the block.
    if (!FitsImportBuffer(width, height) || block.size() != HeaderLength + qsizetype{width} * height * 8)
        return std::nullopt;
    PixelBuffer cells(width - 1, height - 1);
    qsizetype offset = HeaderLength;
    for (int plane : Planes)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, offset += 4) {
                const int32_t value = ReadInt(block, offset);
                // A transparency must lie in 0..255. One unsound value rejects the whole block.
                const bool sound = plane == PixelSlab::ColourPlane ? IsCellColour(value) : value >= 0 && value <= 255;
                if (!sound)
                    return std::nullopt;
                cells.at(x, y, plane) = value;
            }
    return cells;
}

QImage CompositeOverWhite(const PixelBuffer& cells)
{
    QImage picture(cells.MaxX() + 1, cells.MaxY() + 1, QImage::Format_RGB32);
    for (int y = 0; y <= cells.MaxY(); ++y)
        for (int x = 0; x <= cells.MaxX(); ++x) {
            const int32_t colour = cells.at(x, y, PixelSlab::ColourPlane);
            const int32_t shown = IsSpecialColor(colour)
                                      ? White
                                      : BlendColors(colour, White, cells.at(x, y, PixelSlab::TransparencyPlane));
            picture.setPixel(x, y, ToQRgb(shown));
        }
    return picture;
}

std::unique_ptr<QMimeData> SelectionMimeData(const PixelBuffer& cells)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(SelectionMimeType, EncodeSelectionBlock(cells));
    QByteArray png;
    QBuffer buffer(&png);
    // The QBuffer writes the encoded PNG into the png array.
    buffer.open(QIODevice::WriteOnly);
    CompositeOverWhite(cells).save(&buffer, "PNG");
    data->setData("image/png", png);
    return data;
}

bool ClipboardOffersPicture(const QMimeData* data)
{
    if (!data)
        return false;
    // The format names alone decide; no data is fetched for them.
    if (data->hasImage() || data->hasFormat(SelectionMimeType))
        return true;
    for (const QString& format : data->formats())
        if (IsImageFormat(format))
            return true;
    return false;
}

ClipboardPicture::ClipboardPicture(const QMimeData* data)
{
    if (!data)
        return;
    if (data->hasFormat(SelectionMimeType)) {
        // A block that fails to decode falls through to the picture formats.
        own_ = DecodeSelectionBlock(data->data(SelectionMimeType));
        if (own_)
            return;
    }
    for (const QString& format : data->formats()) {
        if (!IsImageFormat(format))
            continue;
        QByteArray bytes = data->data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Only the header is read here. The pixels are decoded later in Cells.
        if (reader.canRead() && reader.size().isValid()) {
            size_ = reader.size();
            // The first readable format in the order formats() lists them wins, and its bytes are
            // moved into the object.
            encoded_ = std::move(bytes);
            return;
        }
    }
    // A picture handed over within this program comes decoded already.
    if (data->hasImage()) {
        decoded_ = qvariant_cast<QImage>(data->imageData());
        // The size is set only for a non-null image, so a failed conversion leaves Present false.
        if (!decoded_.isNull())
            size_ = decoded_.size();
    }
}

std::optional<PixelBuffer> ClipboardPicture::Cells() const
{
    // The editor's cells are returned as a copy, so the object can be asked again.
    if (own_)
        return own_;
    QImage picture = decoded_;
    if (picture.isNull() && !encoded_.isEmpty()) {
        // Cells is const, and QBuffer needs a modifiable array, so the bytes are copied first.
        QByteArray bytes = encoded_;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        picture = QImageReader(&buffer).read();
    }
    // A picture that will not decode, or whose size FitsImportBuffer rejects, gives nothing to
    // paste.
    if (picture.isNull() || !FitsImportBuffer(picture.width(), picture.height()))
        return std::nullopt;
    return OpaqueOverWhite(picture);
}

} // namespace glimworth
