#include "glimworth/imaging/cGDIPlus.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

namespace {
// Qt's PNG reader (6.4) turns the key colour of a 16-bit truecolour image
// into wrong alpha values; such files are left to the own reader. A stray
// "tRNS" in other bytes only sends a file there too.
bool HasSixteenBitColourKey(std::span<const uint8_t> bytes)
{
    constexpr std::size_t DepthAt = 24, ColourTypeAt = 25;
    if (bytes.size() <= ColourTypeAt || bytes[DepthAt] != 16 || bytes[ColourTypeAt] != 2)
        return false;
    const char key[] = "tRNS";
    return std::search(bytes.begin(), bytes.end(), key, key + 4) != bytes.end();
}
} // namespace

bool cGDIPlus::SaveToPNG(std::vector<uint8_t>& bytes, const c32bppDIB& image) const
{
    if (!enabled_ || !image.HasImage())
        return false;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image.ToQImage())) {
        bytes.clear();
        return false;
    }
    bytes.assign(encoded.begin(), encoded.end());
    return true;
}

bool cGDIPlus::LoadWithGDIplus(std::span<const uint8_t> bytes, c32bppDIB& image) const
{
    if (!enabled_ || HasSixteenBitColourKey(bytes))
        return false;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1 || size.width() > image.MaxDimension() || size.height() > image.MaxDimension())
        return false;
    // The reader decodes straight into the image's memory when the picture
    // comes out as ARGB32, the image's own layout; any other form is converted.
    if (!image.InitializeDIB(size.width(), size.height()))
        return false;
    QImage decoded(image.BitsPointer(), size.width(), size.height(), image.scanWidth(), QImage::Format_ARGB32);
    if (!reader.read(&decoded) || decoded.size() != size)
        return false;
    if (decoded.constBits() == image.BitsPointer())
        image.ClearTransparentPixels();
    else if (!image.FromQImage(decoded))
        return false;
    image.SetImageType(c32bppDIB::DecodedFromPng);
    return true;
}

} // namespace glimworth
