/*
 * Classifies a path by its last three characters, upper-cased one by one; paths shorter than three
 * characters are Other.
 */
#include "glimworth/document/formats/icon_file_kind.h"

#include <cctype>

namespace glimworth {

IconFileKind IconFileKindFromPath(const std::string& path)
{
    if (path.size() < 3)
        return IconFileKind::Other;
    std::string last = path.substr(path.size() - 3);
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char& c : last)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (last == "ICO")
        return IconFileKind::Icon;
    if (last == "CUR")
        return IconFileKind::Cursor;
    if (last == "ANI")
        return IconFileKind::AnimatedCursor;
    return IconFileKind::Other;
}

} // namespace glimworth
