#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Puts a picture file, at its own size, into the selection buffer (SelPixels
// with SelMaxX and SelMaxY); where it goes, whether it floats and its colour
// reduction are the caller's business, and the document is not touched. The
// reader is chosen by the last three characters of the path, in any case:
// "PSD" the Photoshop reader, "ICO" the icon import, "PNG" the image object,
// anything else the toolkit's picture loader (BMP, GIF, JPEG), which alone
// uses progressBar and share. Every failure is reported here; false when the
// buffer does not hold a picture (its content is then unspecified).
bool ImportImageFile(EditorState& state, Questions& questions, DocumentView& view, const std::string& picturePath,
                     ProgressBarControl* progressBar, double share);

// The same into a buffer of the caller's own (the wizards'), so that the
// editor's selection stays as it is; messagesXml keeps the switch of the
// large-picture question.
bool ImportImageFile(Selection& target, std::string& messagesXml, Questions& questions, DocumentView& view,
                     const std::string& picturePath, ProgressBarControl* progressBar, double share);

} // namespace glimworth
