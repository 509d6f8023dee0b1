#pragma once
#include "glimworth/canvas/colours/palette_strip.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/document/icon_document.h"

namespace glimworth {

// Which window controls the current image allows.
struct DepthControls {
    bool AlphaEnabled = false;  // alpha slider, box and label; Drop Shadow and Smooth Alpha
    bool MixingEnabled = false; // red, green and blue sliders and boxes
    bool DeleteEnabled = false; // Delete Icon in the menu, the pop-up and the toolbar
    PaletteKind Palette = PaletteKind::Unchanged;
};

// What the current image's depth and the image count allow. Without a current
// image nothing depth-bound is enabled and the palette stays.
[[nodiscard]] DepthControls ControlsForCurrentImage(const IconDocument& document);

// Brings the drawing colours into the current image's palette: at 1 bit each
// RGB colour becomes black or white, at 4 bits the nearest of the sixteen
// standard colours. Transparent and screen-inverse colours stay, and a batch
// (a wizard building images) leaves the colours alone. Tells which colours
// were reduced, so that only their swatches change.
struct ReducedColors {
    bool Back = false;
    bool Fore = false;
};
ReducedColors ReduceDrawingColors(const IconDocument& document, bool batchMode, DrawingState& drawing);

} // namespace glimworth
