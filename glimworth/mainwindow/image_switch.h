#pragma once

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The palette picture that the colour panel offers for a depth.
enum class PaletteKind { Unchanged, Monochrome, SixteenColors, RGB, Alpha };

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

} // namespace glimworth
