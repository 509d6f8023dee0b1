#include "glimworth/document/imports/picture_file.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "glimworth/imaging/file_access.h"

namespace glimworth {

namespace {
bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> magic)
{
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

const char* PictureFormat(const std::vector<uint8_t>& bytes)
{
    if (StartsWith(bytes, {'B', 'M'}))
        return "bmp";
    if (StartsWith(bytes, {'G', 'I', 'F', '8'}))
        return "gif";
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF}))
        return "jpeg";
    return nullptr;
}
} // namespace

QImage LoadPicture(const std::string& path)
{
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(path);
    const char* format = file ? PictureFormat(*file) : nullptr;
    if (!format)
        return {};
    QByteArray data(reinterpret_cast<const char*>(file->data()), static_cast<qsizetype>(file->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool IsPictureFile(const std::string& path) { return !LoadPicture(path).isNull(); }

} // namespace glimworth
