#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The File menu's exports. Each shows the switchable notice about the back
// colour of BMP pictures ("Settings\ExportBackcolor", white by default), asks
// for a file name, and writes by its extension. Neither changes the document
// nor the current image; a file already there is replaced only after the
// one overwrite question, and only once the new file is complete.

// The current image as a BMP picture, a one-image icon file or a PNG file.
void ExportCurrentIcon(EditorState& state, DocumentView& view, Questions& questions);

// Every image, each to a numbered BMP picture or one-image icon file: the
// chosen name less its extension, a blank, the image's index in three digits
// ("set 000.bmp"). No skips an image, Cancel stops; a failed write stops too,
// and the files written before it stay.
void ExportAllIcons(EditorState& state, DocumentView& view, Questions& questions);

} // namespace glimworth
