#pragma once
#include <cstdint>

#include <QImage>

#include "glimworth/canvas/colours/palette_strip.h"
#include "glimworth/document/drawing_state.h"

namespace glimworth {

// A colour box of the panel: the fore and back swatches and the hidden
// preview in which DoColor paints a colour before copying it.
struct ColourSwatch {
    int32_t Tag;     // the colour DoColor recorded; the sliders read the fore swatch's
    int32_t Fill;    // background, shown where there is no picture
    QImage Picture;  // DoColor's preview; null after the colour dialog or a reduction
};

// What the colour panel shows besides the drawing colours, which live in
// DrawingState (with the alpha slider's value, DrawingState::Alpha).
struct ColourPanelState {
    static constexpr int SwatchSide = 29;

    ColourSwatch Fore{RGB(0, 0, 0), RGB(0, 0, 0), {}};
    ColourSwatch Back{RGB(255, 255, 255), RGB(255, 255, 255), {}};
    ColourSwatch Preview{RGB(255, 255, 255), RGB(255, 255, 255), {}};
    // The red, green and blue sliders, in step with the fore colour at start.
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    // 1 after a press on the fore swatch, 2 on the back swatch: the colour
    // the pop-up menu copies.
    int16_t PopupColorBox = 0;
    PaletteKind Strip = PaletteKind::RGB;
};

enum class ColourChannel { Red, Green, Blue, Alpha };

// The colour a slider makes: its own channel's value with the other channels
// of the colour recorded in the fore swatch (Alpha: that colour unchanged).
int32_t SliderColour(const ColourPanelState& panel, ColourChannel channel, int value);

// The slider's current value.
int SliderValue(const ColourPanelState& panel, const DrawingState& drawing, ColourChannel channel);

// A swatch that shows a colour as its background, without a picture: after
// the colour dialog and when an image's depth reduced the colour.
void ShowAsFill(ColourSwatch& swatch, int32_t color);

// Exchanges the drawing colours and what the two swatches show. The
// recorded colours (tags) and the sliders stay.
void SwapColours(ColourPanelState& panel, DrawingState& drawing);

// The colour dialog's answer for swatch 1 (fore) or 2 (back): unless it is
// InverseColor (cancelled), the drawing colour takes DialogColor and the
// swatch shows it as its fill. Tags, preview and sliders stay. True when
// the colour was taken.
bool TakeDialogColour(ColourPanelState& panel, DrawingState& drawing, int16_t box);

// The colour of the swatch PopupColorBox names; 0 when it names none.
int32_t PopupColour(const ColourPanelState& panel, const DrawingState& drawing);

} // namespace glimworth
