#pragma once
#include <cstdint>

#include <QImage>

#include "glimworth/canvas/colours/palette_strip.h"
#include "glimworth/document/drawing_state.h"

namespace glimworth {

// A colour box of the panel: the fore and back swatches and the hidden
// preview in which DoColor paints a colour before copying it.
struct ColourSwatch {
    int32_t Tag;     // the colour last set on the swatch; the sliders mix from the fore swatch's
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

// The sliders, and the value boxes that show them, take a colour's channels
// and an alpha as DoColor sets them: TransparentColor reads as white and
// InverseColor as black, both opaque.
void ShowOnSliders(ColourPanelState& panel, DrawingState& drawing, int32_t color, int32_t alpha);

// A drawing colour set outside DoColor, by the colour dialog or by a
// reduction to the image's palette: box 1 (fore) or 2 (back) takes the
// colour, and its swatch shows it as its background, without a picture, and
// records it in its tag. A new fore colour also moves the sliders to its
// channels, the alpha kept, so that what they mix next starts from the colour
// being drawn; a new back colour leaves them showing the last colour DoColor
// set.
void ShowAsFill(ColourPanelState& panel, DrawingState& drawing, int16_t box, int32_t color);

// Exchanges the drawing colours, what the two swatches show and what they
// record; the sliders move to the new fore colour, the alpha kept, so that
// what they mix next starts from it.
void SwapColours(ColourPanelState& panel, DrawingState& drawing);

// The colour dialog's answer for swatch 1 (fore) or 2 (back): unless it is
// InverseColor (cancelled), the swatch's colour takes DialogColor through
// ShowAsFill. The preview stays. True when the colour was taken.
bool TakeDialogColour(ColourPanelState& panel, DrawingState& drawing, int16_t box);

// The colour of the swatch PopupColorBox names; 0 when it names none.
int32_t PopupColour(const ColourPanelState& panel, const DrawingState& drawing);

} // namespace glimworth
