#pragma once
#include <cstdint>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The structural operations of the document that readers, writers, commands
// and the main window share. Each changes the document and tells the view.

// Appends an image and makes it current (see IconDocument::AddImage); false
// when the document is full. bulkLoad: a reader records several images, so the
// window is laid out once at the end rather than per image.
bool AddIcon(EditorState& state, DocumentView& view, int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed,
             bool bulkLoad = false);

// Records an image that a reader is about to decode: appended and made
// current as by AddIcon, its list entry built but not drawn, since its pixels
// come later (the decoder writes every cell, so none is blanked first). False
// when the document is full.
bool RecordIcon(EditorState& state, DocumentView& view, int16_t maxX, int16_t maxY, int16_t bitDepth);

// Removes one image without asking (see IconDocument::DeleteImage); an index
// past the last image removes the last. The only image of a document is never
// removed: false then, and for a negative index. In an animated cursor the
// steps that showed the frame leave the step order, the later frames' steps
// follow their frames, and an order left empty is no custom order.
bool DeleteCurrentIcon(EditorState& state, DocumentView& view, int index);

// The only writers of the mode flags.
void SwitchICOMode(EditorState& state, DocumentView& view);
void SwitchCURMode(EditorState& state, DocumentView& view);
void SwitchANIMode(EditorState& state, DocumentView& view);

} // namespace glimworth
