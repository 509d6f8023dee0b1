#pragma once
#include <cstdint>
#include <string>

#include <QImage>

#include "glimworth/canvas/colours/colour_panel_state.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/document/icon_document.h"

namespace glimworth {

// The 29 x 29 picture of a colour with its alpha (0..255, 255 opaque): above
// the diagonal the colour over a checkerboard of 8-pixel squares, below it
// the opaque colour. TransparentColor and InverseColor fill the square with
// their own checkerboards (white and (201, 201, 201); (228, 228, 228) and
// (54, 54, 54)).
QImage PaintColourPreview(int32_t color, int alpha);

struct DoColorResult {
    bool Applied = false;     // false for button 0: nothing happened
    std::string Status;       // the colour's status text, for the status bar's second panel
    bool BackChanged = false; // the back colour was set: a floating selection is to be redrawn
};

// Makes a colour (RGB or special) with an alpha the colour of a mouse
// button and brings the panel up to date: button 1 sets the fore colour and
// its swatch, 2 the back colour and its swatch; any other button but 0 only
// paints the preview and sets the sliders. The sliders take the colour's
// channels and the alpha (TransparentColor as white, InverseColor as black,
// both opaque); the alpha slider is DrawingState::Alpha. The caller's colour
// and alpha are taken by value and never changed.
DoColorResult DoColor(ColourPanelState& panel, DrawingState& drawing, const IconDocument& document, int32_t color,
                      int32_t alpha, int16_t button);

} // namespace glimworth
