#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Completing a document against a template: a generated image is a copy of
// the closest image with content, resampled and reduced to its format.

// The image to copy a format of this height and depth from: the first image
// with content of that depth and at least that height; else the image with
// content whose height and depth are both at least those of every earlier
// such choice (the later wins a tie); image 0 when every image is blank.
[[nodiscard]] int FindCloseIcon(const IconDocument& document, int maxY, int bitDepth);

// Gives the document one image of the format: an image of exactly that
// format (compression included) that has content leaves it alone; a blank
// one is filled; without one, an image is added (bulkUpdate: without making
// it current on screen). False when the document is full and the image could
// not be added.
bool AddMissingFormat(EditorState& state, DocumentView& view, const TemplateFormat& format, bool bulkUpdate);

// Add Missing Icon Sizes: every format of the template (an index into the
// table; -1 "Custom" adds nothing) behind the progress window, stopping with
// one message at the document's image limit; then the images are sorted and
// the first is current.
void AddMissingIconSizes(EditorState& state, DocumentView& view, Questions& questions, int templateIndex);

// Gives every blank image a copy of the closest image with content, then
// sorts the images; the first is current.
void FillBlanks(EditorState& state, DocumentView& view);

} // namespace glimworth
