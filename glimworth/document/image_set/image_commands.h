#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The Image menu's commands on single images.

// Delete Icon: the document counts as changed and a floating selection is
// committed; after the switchable confirmation the current image goes. The
// only image of a document is never deleted and nothing is asked then.
void DeleteIconCommand(EditorState& state, DocumentView& view, Questions& questions);

// The format Add Icon proposes: the last of the nine standard formats (48,
// 32 and 16 pixels at 32, 8 and 4 bits, in this order) that the document
// lacks, else 32 x 32 at 32 bits.
struct ProposedFormat {
    int16_t MaxX = 31;
    int16_t MaxY = 31;
    int16_t BitDepth = 32;
};
[[nodiscard]] ProposedFormat ProposeNewFormat(const IconDocument& document);

// Add Icon: refused with a message at the image limit. The document counts
// as changed and a floating selection is committed; the format dialog
// proposes a format (an animated cursor's new frame takes the first frame's
// format without a dialog); an existing format is added only after a
// question. With "Use Current Icon Image" the new image is the current one
// resampled and reduced to its format, else it is transparent. The new image
// takes the first image's delay and becomes current. progressBar: moved by
// the resampling.
void AddIconCommand(EditorState& state, DocumentView& view, Questions& questions, ProgressBarControl* progressBar);

// Attributes: the current image's format changes after a question, its
// pixels resampled and reduced (a cursor offers no other size than the one
// it has or 32 x 32). In an animated cursor every frame becomes 32 x 32 at
// the chosen depth, cut or widened with transparent cells, not resampled.
// The document counts as changed whatever the answer; the undo stacks are
// emptied after a change.
void AttributesCommand(EditorState& state, DocumentView& view, Questions& questions, ProgressBarControl* progressBar);

} // namespace glimworth
