#pragma once
#include <cstdint>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Pushing the current image to other formats: each image pushed onto gets
// the current image resampled to its size and reduced to its depth; its
// record (size, depth, delay, compression) stays. It cannot be undone.

// The highest depth among the images; 0 without images.
[[nodiscard]] int16_t GetLargestFormat(const IconDocument& document);
// The largest MaxY among the images of a depth; 0 when there is none.
[[nodiscard]] int16_t GetLargestIcon(const IconDocument& document, int bitDepth);

// Replaces image target with image source, resampled and reduced; the
// document counts as changed and the target's entry is redrawn.
void CopyIcon(EditorState& state, DocumentView& view, int source, int target);

enum class PushTargets {
    All,        // every other image
    SameSize,   // every other image of the current image's width and height
    SameFormat, // every other image of the current image's depth
};

// The Push Current Icon Image To... commands: a floating selection is
// committed first; the replacement question, then the warnings that apply
// (a deeper image exists; a taller image of the same depth exists), and No
// to any ends the command. The current image stays current and highlighted.
void PushCurrentIcon(EditorState& state, DocumentView& view, Questions& questions, PushTargets targets);

} // namespace glimworth
