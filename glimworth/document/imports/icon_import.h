#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glimworth/document/selection.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Puts the first small bitmap-form image of an icon file into the selection
// buffer. The icon directory is not used: the bytes are scanned for the first
// bitmap header of an image 1 to 127 pixels wide (by the width's low byte),
// so PNG-stored and large images are passed over. Under a set AND-mask bit
// black becomes TransparentColor and white InverseColor; 32-bit images get
// the transparency 255 - alpha, others 0. False, with the buffer
// unspecified, when no such image exists, its full width or height is
// outside 1 to 256, or its data ends early.
[[nodiscard]] bool DecodeIconImport(const std::vector<uint8_t>& bytes, Selection& selection);

// Reads the file and decodes it as above; a failure is shown with the path
// and the "CorruptFile" message. True when the buffer holds the image.
bool ImportIconImage(Selection& selection, Questions& questions, const std::string& picturePath);

} // namespace glimworth
