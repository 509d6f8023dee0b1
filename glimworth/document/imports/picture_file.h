#pragma once
#include <cstdint>
#include <string>

#include <QImage>

namespace glimworth {

// The window toolkit's picture loader, limited to BMP, GIF and JPEG pictures
// recognised by their content, so that no other reader (the toolkit's icon
// reader above all) ever sees the file. A null image when the file is
// missing, is none of the three or does not load, and, judged by its header
// before anything is decoded, when the picture has more than maxPixels pixels
// or more than the file's bytes could describe.
QImage LoadPicture(const std::string& path, int64_t maxPixels);

// True when the file loads as a picture: tells a picture that carries an
// icon's name from a damaged icon.
bool IsPictureFile(const std::string& path);

} // namespace glimworth
