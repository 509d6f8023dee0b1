#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/selection.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Reads a Photoshop file into the selection buffer (see PhotoshopDecoder).
// A colour mode other than RGB is imported only when the user agrees. The
// reader reports its own failures: a file it does not take with the
// "UnableOpenPSD" message, a damaged file or a declined question with the
// "CorruptFile" message. True when the buffer holds the picture.
bool ReadPSDFile(Selection& selection, Questions& questions, DocumentView& view, const std::string& picturePath);

} // namespace glimworth
