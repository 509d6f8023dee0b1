/*
 * Derives which controls the current image's depth allows, and pulls the drawing colours into the
 * 1- or 4-bit palette through ShowAsFill.
 */
#include "glimworth/canvas/colours/image_switch.h"

#include "glimworth/services/colour_procedures.h"

namespace glimworth {

DepthControls ControlsForCurrentImage(const IconDocument& document)
{
    DepthControls controls;
    controls.DeleteEnabled = document.LastIcon >= 1;
    const int depth = document.CurrentDepth();
    controls.AlphaEnabled = depth == 32;
    controls.MixingEnabled = depth >= 8;
    controls.Palette = PaletteFor(depth);
    return controls;
}

void ReduceDrawingColors(const IconDocument& document, bool batchMode, ColourPanelState& panel,
                         DrawingState& drawing)
{
    const int depth = document.CurrentDepth();
    if (batchMode || (depth != 1 && depth != 4))
        return;
    // Back is reduced before fore; only the fore call, through ShowAsFill, moves the sliders.
    for (const int16_t box : {int16_t{2}, int16_t{1}}) {
        const int32_t colour = box == 1 ? drawing.ForeColor : drawing.BackColor;
        if (!IsSpecialColor(colour))
            ShowAsFill(panel, drawing, box, depth == 1 ? GetMonoColor(colour) : GetNearest16Color(colour));
    }
}

} // namespace glimworth
