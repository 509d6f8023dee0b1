#include "glimworth/document/imports/picture_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "glimworth/imaging/file_access.h"

namespace glimworth {

namespace {
struct PictureFormat {
    const char* Name;
    std::vector<uint8_t> Magic;
    // The most pixels one byte of the format's data can stand for: a BMP run
    // of 255 pixels takes two bytes, one 12-bit GIF code at most 4096 pixels,
    // and a JPEG needs a bit at the least for every block of 8 x 8.
    int64_t MaxPixelsPerByte;
};

const std::array<PictureFormat, 3> Formats{{
    {"bmp", {'B', 'M'}, 128},
    {"gif", {'G', 'I', 'F', '8'}, 4096},
    {"jpeg", {0xFF, 0xD8, 0xFF}, 512},
}};

const PictureFormat* FormatOf(const std::vector<uint8_t>& bytes)
{
    for (const PictureFormat& format : Formats)
        if (bytes.size() >= format.Magic.size() && std::equal(format.Magic.begin(), format.Magic.end(), bytes.begin()))
            return &format;
    return nullptr;
}

// What the toolkit's reader allocates at the most (256 MiB of 32-bit pixels).
constexpr int64_t ToolkitMaxPixels = int64_t{1} << 26;
} // namespace

QImage LoadPicture(const std::string& path, int64_t maxPixels)
{
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(path);
    const PictureFormat* format = file ? FormatOf(*file) : nullptr;
    if (!format)
        return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(file->data()),
                                              static_cast<qsizetype>(file->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format->Name);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const int64_t pixels = int64_t{size.width()} * size.height();
    if (pixels > maxPixels || pixels > static_cast<int64_t>(file->size()) * format->MaxPixelsPerByte)
        return {};
    return reader.read();
}

bool IsPictureFile(const std::string& path) { return !LoadPicture(path, ToolkitMaxPixels).isNull(); }

} // namespace glimworth
