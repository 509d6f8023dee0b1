#pragma once
#include <string>

namespace glimworth {

// What a path names by its last three characters, compared without regard to
// case: "x.ICO" is an icon, "x.ico.bak" is not.
enum class IconFileKind { Icon, Cursor, AnimatedCursor, Other };

IconFileKind IconFileKindFromPath(const std::string& path);

} // namespace glimworth
