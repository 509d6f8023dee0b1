#pragma once
#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// Moving pixels between a wizard's own buffers and the images it appends.

// Writes both planes of the buffer into image `index` with its cell (0, 0)
// at (offX, offY); cells that fall outside the image's size are dropped.
void PutBufferIntoImage(IconDocument& document, int index, const PixelBuffer& buffer, int offX, int offY);

// Brings image `index` within its depth as the editor's colour reductions
// do: 4 bits the sixteen standard colours, 8 bits one-bit transparency;
// other depths are left as they are.
void ReduceImageColours(IconDocument& document, int index);

// Every fully transparent cell (IsFullyTransparent) of image `index` becomes
// TransparentColor over transparency 0, the form the rest of the editor uses.
void NormaliseTransparentCells(IconDocument& document, int index);

} // namespace glimworth
