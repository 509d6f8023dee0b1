#include "glimworth/imaging/c32bppDIB.h"

#include <QBuffer>
#include <QSaveFile>

namespace glimworth {

namespace {
bool AcceptLoaded(QImage& target, QImage loaded, int maxDimension)
{
    if (loaded.isNull() || loaded.width() > maxDimension || loaded.height() > maxDimension)
        return false;
    target = loaded.convertToFormat(QImage::Format_ARGB32);
    return true;
}
} // namespace

bool c32bppDIB::LoadPicture_File(const std::string& fileName)
{
    DestroyDIB();
    return AcceptLoaded(image_, QImage(QString::fromStdString(fileName), "PNG"), maxDimension_);
}

bool c32bppDIB::LoadPicture_Stream(const std::vector<uint8_t>& inStream, std::size_t streamStart, std::size_t streamLength)
{
    if (streamStart >= inStream.size())
        return false;
    if (streamLength == 0 || streamLength > inStream.size() - streamStart)
        streamLength = inStream.size() - streamStart;
    DestroyDIB();
    QImage loaded;
    loaded.loadFromData(inStream.data() + streamStart, static_cast<int>(streamLength), "PNG");
    return AcceptLoaded(image_, loaded, maxDimension_);
}

int32_t c32bppDIB::GetPixel(int x, int y, int32_t& alphaValue, bool asPreMultiplied) const
{
    alphaValue = 0;
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return -1;
    const QRgb pixel = image_.pixel(x, y);
    alphaValue = qAlpha(pixel);
    int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    if (asPreMultiplied && alphaValue < 255) {
        red = red * alphaValue / 255;
        green = green * alphaValue / 255;
        blue = blue * alphaValue / 255;
    }
    return red + green * 256 + blue * 65536;
}

bool c32bppDIB::SetPixel(int x, int y, int32_t color, int32_t alphaValue, bool isPreMultiplied)
{
    if (image_.isNull() || alphaValue < 0 || alphaValue > 255 || x < 0 || y < 0 || x >= Width() || y >= Height())
        return false;
    if (alphaValue == 0) {
        image_.setPixel(x, y, 0);
        return true;
    }
    int red = color & 255, green = (color >> 8) & 255, blue = (color >> 16) & 255;
    if (isPreMultiplied && alphaValue < 255) {
        red = std::min(255, red * 255 / alphaValue);
        green = std::min(255, green * 255 / alphaValue);
        blue = std::min(255, blue * 255 / alphaValue);
    }
    image_.setPixel(x, y, qRgba(red, green, blue, alphaValue));
    return true;
}

bool c32bppDIB::InitializeDIB(int width, int height)
{
    DestroyDIB();
    if (width < 1 || height == 0)
        return false;
    image_ = QImage(width, height < 0 ? -height : height, QImage::Format_ARGB32);
    image_.fill(0);
    return !image_.isNull();
}

void c32bppDIB::DestroyDIB() { image_ = QImage(); }

bool c32bppDIB::SaveToFile_PNG(const std::string& fileName) const
{
    if (fileName.empty() || image_.isNull())
        return false;
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly) || !image_.save(&file, "PNG"))
        return false;
    return file.commit();
}

bool c32bppDIB::SaveToStream_PNG(std::vector<uint8_t>& outStream) const
{
    if (image_.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image_.save(&buffer, "PNG"))
        return false;
    outStream.assign(bytes.begin(), bytes.end());
    return true;
}

bool c32bppDIB::isZlibEnabled() { return false; }

} // namespace glimworth
