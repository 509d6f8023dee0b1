/*
 * Paints a colour's preview square and applies a picked colour to a mouse button. DoColor paints
 * the Preview swatch first, then copies its picture and tag into the fore or back swatch. It ends
 * by moving the sliders, so every button but 0 leaves Preview and the sliders showing the picked
 * colour.
 */
#include "glimworth/canvas/colours/do_color.h"

#include <algorithm>

#include "glimworth/canvas/colours/status_text.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

QImage PaintColourPreview(int32_t color, int alpha)
{
    constexpr int side = ColourPanelState::SwatchSide;
    constexpr int gridSize = DrawingState::GridSize;
    int32_t background = color;
    int32_t first = 0;
    int32_t second = 0;
    bool wholeSquare = true;
    // Special colours get a full-square checkerboard and no blending; other colours blend each
    // grid colour with the colour by alpha for the triangle and leave the rest as the plain
    // colour.
    if (color == TransparentColor) {
        background = RGB(255, 255, 255);
        first = DrawingState::GridColor1;
        second = DrawingState::GridColor2;
    } else if (color == InverseColor) {
        background = DrawingState::InvBackColor;
        first = DrawingState::InvGridColor2;
        second = DrawingState::InvGridColor1;
    } else {
        first = BlendColors(DrawingState::GridColor1, color, alpha);
        second = BlendColors(DrawingState::GridColor2, color, alpha);
        wholeSquare = false;
    }

    QImage preview(side, side, QImage::Format_RGB32);
    preview.fill(ToQRgb(background));
    for (int x = 0; x < side; ++x) {
        // The upper-left triangle: x + y at most 29, one past the last row.
        const int lastRow = wholeSquare ? side - 1 : std::min(side - 1, side - x);
        for (int y = 0; y <= lastRow; ++y) {
            // Squares alternate every GridSize pixels in both directions; a pixel takes first when
            // its column square and row square share parity.
            const bool sameParity = (x / gridSize) % 2 == (y / gridSize) % 2;
            preview.setPixel(x, y, ToQRgb(sameParity ? first : second));
        }
    }
    return preview;
}

DoColorResult DoColor(ColourPanelState& panel, DrawingState& drawing, const IconDocument& document, int32_t color,
                      int32_t alpha, int16_t button)
{
    DoColorResult result;
    if (button == 0)
        return result;
    result.Applied = true;
    // Clamped once here so that the preview and the sliders see the same 0..255 alpha; 300 becomes
    // 255 and -5 becomes 0.
    alpha = std::clamp(alpha, 0, 255);

    panel.Preview.Tag = color;
    if (!IsSpecialColor(color))
        panel.Preview.Fill = color;
    else
        panel.Preview.Fill = color == InverseColor ? DrawingState::InvBackColor : RGB(255, 255, 255);
    panel.Preview.Picture = PaintColourPreview(color, alpha);
    // Passing TransparentColor as the transparency leaves the ", A" part out of the status text.
    result.Status = StatusText(document, color, TransparentColor);

    if (button == 1 || button == 2) {
        ColourSwatch& swatch = button == 1 ? panel.Fore : panel.Back;
        // Only the picture and the tag are copied; the swatch's Fill keeps its old value under the
        // picture.
        swatch.Picture = panel.Preview.Picture;
        swatch.Tag = panel.Preview.Tag;
        (button == 1 ? drawing.ForeColor : drawing.BackColor) = color;
        result.BackChanged = button == 2;
    }

    ShowOnSliders(panel, drawing, color, alpha);
    return result;
}

} // namespace glimworth
