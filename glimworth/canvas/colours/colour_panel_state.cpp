/*
 * Free functions that keep the panel's swatches and RGB sliders in step with the fore and back
 * colours held in DrawingState. ShowAsFill (for box 1) and SwapColours end by sending the new fore
 * colour through ShowOnSliders, so the sliders start from the colour being drawn; the back swatch
 * never moves them. SliderColour reads the fore swatch's Tag, so a new fore colour must be
 * recorded there before the sliders mix from it.
 */
#include "glimworth/canvas/colours/colour_panel_state.h"

#include <utility>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

int32_t SliderColour(const ColourPanelState& panel, ColourChannel channel, int value)
{
    // Example: a tag of RGB(10, 20, 30) with the red slider at 200 gives RGB(200, 20, 30); the
    // alpha slider returns the recorded colour unchanged.
    const int32_t recorded = panel.Fore.Tag;
    switch (channel) {
    case ColourChannel::Red: return RGB(value, GetGreen(recorded), GetBlue(recorded));
    case ColourChannel::Green: return RGB(GetRed(recorded), value, GetBlue(recorded));
    case ColourChannel::Blue: return RGB(GetRed(recorded), GetGreen(recorded), value);
    case ColourChannel::Alpha: break;
    }
    return recorded;
}

int SliderValue(const ColourPanelState& panel, const DrawingState& drawing, ColourChannel channel)
{
    switch (channel) {
    case ColourChannel::Red: return panel.Red;
    case ColourChannel::Green: return panel.Green;
    case ColourChannel::Blue: return panel.Blue;
    case ColourChannel::Alpha: break;
    }
    return drawing.Alpha;
}

void ShowOnSliders(ColourPanelState& panel, DrawingState& drawing, int32_t color, int32_t alpha)
{
    // Special colours have no channels of their own, so they are mapped to white or black before
    // the channels are read, and the given alpha is overridden.
    if (color == TransparentColor || color == InverseColor) {
        color = color == TransparentColor ? RGB(255, 255, 255) : RGB(0, 0, 0);
        alpha = 255;
    }
    panel.Red = GetRed(color);
    panel.Green = GetGreen(color);
    panel.Blue = GetBlue(color);
    drawing.Alpha = static_cast<int16_t>(alpha);
}

void ShowAsFill(ColourPanelState& panel, DrawingState& drawing, int16_t box, int32_t color)
{
    if (box != 1 && box != 2)
        return;
    ColourSwatch& swatch = box == 1 ? panel.Fore : panel.Back;
    (box == 1 ? drawing.ForeColor : drawing.BackColor) = color;
    // Clearing the picture lets the plain fill show; only Fore or Back is touched, so the Preview
    // swatch keeps what DoColor last painted.
    swatch.Picture = QImage();
    swatch.Fill = color;
    swatch.Tag = color;
    if (box == 1)
        ShowOnSliders(panel, drawing, color, drawing.Alpha);
}

void SwapColours(ColourPanelState& panel, DrawingState& drawing)
{
    std::swap(drawing.ForeColor, drawing.BackColor);
    std::swap(panel.Fore.Picture, panel.Back.Picture);
    std::swap(panel.Fore.Fill, panel.Back.Fill);
    std::swap(panel.Fore.Tag, panel.Back.Tag);
    // Runs after the swap so that the sliders read the new fore colour.
    ShowOnSliders(panel, drawing, drawing.ForeColor, drawing.Alpha);
}

bool TakeDialogColour(ColourPanelState& panel, DrawingState& drawing, int16_t box)
{
    // InverseColor doubles as the dialog's cancel answer, so that colour is never taken from the
    // dialog, and any box but 1 or 2 is refused.
    if (drawing.DialogColor == InverseColor || (box != 1 && box != 2))
        return false;
    ShowAsFill(panel, drawing, box, drawing.DialogColor);
    return true;
}

int32_t PopupColour(const ColourPanelState& panel, const DrawingState& drawing)
{
    switch (panel.PopupColorBox) {
    case 1: return drawing.ForeColor;
    case 2: return drawing.BackColor;
    default: return 0;
    }
}

} // namespace glimworth
