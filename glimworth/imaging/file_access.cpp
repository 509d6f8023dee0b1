#include "glimworth/imaging/file_access.h"

#include <QFile>
#include <QSaveFile>

namespace glimworth {

namespace {
QString Path(const std::string& fileName) { return QString::fromStdString(fileName); }
} // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName)
{
    QFile file(Path(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool WriteFileReplacing(const std::string& fileName, const std::vector<uint8_t>& bytes)
{
    QSaveFile file(Path(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace glimworth
