#pragma once
#include "glimworth/canvas/colours/colour_panel_state.h"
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
// standard colours, and is shown through ShowAsFill (its swatch's fill and
// tag; for the fore colour the sliders too). Transparent and screen-inverse
// colours and their swatches stay, and a batch (a wizard building images)
// leaves the colours alone.
void ReduceDrawingColors(const IconDocument& document, bool batchMode, ColourPanelState& panel,
                         DrawingState& drawing);

} // namespace glimworth
