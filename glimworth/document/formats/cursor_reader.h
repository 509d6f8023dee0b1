#pragma once
#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// Finishes a cursor read: the hotspot from the first directory entry (its
// wPlanes and wBitCount fields), only the first image kept, cursor mode.
// False when the file is too short to hold a directory entry.
[[nodiscard]] bool ReadCURInfo(EditorState& state, DocumentView& view, ByteView file);

// How many images a cursor file holds: its directory's count when the
// directory fits in the file (images the scan cannot find, PNG-compressed
// ones, count too), else the number the scan found.
int CursorFileImageCount(ByteView file, int found);

} // namespace glimworth
