#pragma once
#include <string>

#include <QImage>

namespace glimworth {

// The window toolkit's picture loader, limited to BMP, GIF and JPEG pictures
// recognised by their content, so that no other reader (the toolkit's icon
// reader above all) ever sees the file. A null image when the file is
// missing, is none of the three or does not load.
QImage LoadPicture(const std::string& path);

// True when the file loads as a picture: tells a picture that carries an
// icon's name from a damaged icon.
bool IsPictureFile(const std::string& path);

} // namespace glimworth
