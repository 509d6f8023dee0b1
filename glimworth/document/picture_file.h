#pragma once
#include <string>

namespace glimworth {

// True when the file loads as a BMP, GIF or JPEG picture, recognised by its
// content. Tells a picture that carries an icon's name from a damaged icon;
// the toolkit's own icon reader never sees the file.
bool IsPictureFile(const std::string& path);

} // namespace glimworth
