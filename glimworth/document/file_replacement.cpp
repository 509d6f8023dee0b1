/*
 * Replaces a file's contents through QSaveFile, which writes to a temporary file and renames it
 * over the target on commit.
 */
#include "glimworth/document/file_replacement.h"

#include <QSaveFile>

namespace glimworth {

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        return false;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto length = static_cast<qint64>(bytes.size());
    // A short write is cancelled, so commit never renames a partial file over the target.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), length) != length) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace glimworth
