#pragma once
#include "glimworth/canvas/effects/buffer_moves.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// The commands of the Effects menu that run inside the edit bracket: on the
// floating selection when one floats (the image stays untouched until it is
// committed), otherwise on the whole current image, which is then one undo
// step. Each ends with the current image's depth re-applied to the buffer
// and the canvas or the floating selection redrawn. The filters and colour
// effects show the busy pointer and a status text while they run.

void Blur(EditorState& state, DocumentView& view);
void Sharpen(EditorState& state, DocumentView& view);
void SmoothAlpha(EditorState& state, DocumentView& view);

// Two Tone and Colorize ramp between the drawing colours.
void TwoTone(EditorState& state, DocumentView& view);
void Colorize(EditorState& state, DocumentView& view);
// Colorize without the busy pointer and status text.
void ColorizeCurrentIcon(EditorState& state, DocumentView& view);
void ConvertToGreyscale(EditorState& state, DocumentView& view);
void InvertColors(EditorState& state, DocumentView& view);

// Colorizes every image of the document in turn, after committing a
// floating selection; the current image stays current. The undo and repeat
// history is emptied.
void ColorizeAllIcons(EditorState& state, DocumentView& view);

void FlipHorizontal(EditorState& state, DocumentView& view);
void FlipVertical(EditorState& state, DocumentView& view);
// A floating selection turns into its H x W shape at the same corner. A
// non-square image keeps its size and shows the top-left part of the turned
// picture; image cells the picture does not cover become TransparentColor.
void RotateQuarter(EditorState& state, DocumentView& view, QuarterTurn turn);
void Nudge(EditorState& state, DocumentView& view, NudgeDirection direction);

} // namespace glimworth
