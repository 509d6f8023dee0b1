#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/icon_file_kind.h"
#include "glimworth/document/formats/icon_read_result.h"

namespace glimworth {

// True when a bitmap header that an icon image could have starts at p: the
// scan's acceptance test. Offset 0 is never a match.
bool IsEmbeddedBitmapHeader(ByteView file, uint64_t p);

// The offsets of the first (at most 175) embedded bitmap headers, in file order.
std::vector<uint64_t> FindEmbeddedBitmapHeaders(ByteView file);

// Reads a cursor, an animated cursor or any other file that holds icon images
// in bitmap form, by scanning for their headers. A cursor keeps its first
// image and gets its hotspot; an animated cursor gets its frame data. Ends in
// cursor, animated-cursor or icon mode by kind.
IconReadResult ReadScannedFile(EditorState& state, DocumentView& view, const std::string& path);
IconReadResult ReadScannedBytes(EditorState& state, DocumentView& view, std::span<const uint8_t> bytes,
                                IconFileKind kind);

} // namespace glimworth
