#include "glimworth/shell/association_keys.h"

namespace glimworth {

const FileTypeKeys* AssociationKeysOf(const std::string& extension)
{
    static constexpr FileTypeKeys keys[] = {
        {"ico", ".ico", "Tarnwick.Glimworth.Icon", "Icon"},
        {"cur", ".cur", "Tarnwick.Glimworth.Cursor", "Cursor"},
        {"ani", ".ani", "Tarnwick.Glimworth.AnimatedCursor", "Animated Cursor"},
    };
    for (const FileTypeKeys& type : keys)
        if (extension == type.Extension)
            return &type;
    return nullptr;
}

std::string OpenCommand(const std::string& programFolder) { return "\"" + programFolder + "/glimworth\" \"%1\""; }

} // namespace glimworth
