/*
 * Derives what the window allows from the current image's bit depth: which controls are enabled
 * and which palette is shown. Outside batch mode it also moves the drawing colours to ones a 1-bit
 * or 4-bit image can hold.
 */
#include "glimworth/mainwindow/image_switch.h"

#include "glimworth/services/colour_procedures.h"

namespace glimworth {

namespace {
// Depths 8 and 24 both show the RGB palette; any depth not listed leaves the palette as it is.
PaletteKind PaletteFor(int depth)
{
    switch (depth) {
    case 1: return PaletteKind::Monochrome;
    case 4: return PaletteKind::SixteenColors;
    case 8:
    case 24: return PaletteKind::RGB;
    case 32: return PaletteKind::Alpha;
    default: return PaletteKind::Unchanged;
    }
}
} // namespace

DepthControls ControlsForCurrentImage(const IconDocument& document)
{
    DepthControls controls;
    // Set before the image check, so Delete follows LastIcon even when there is no current image.
    controls.DeleteEnabled = document.LastIcon >= 1;
    if (!document.HasImage(document.CurrentIcon))
        return controls;
    const int depth = document.Info(document.CurrentIcon).BitDepth;
    controls.AlphaEnabled = depth == 32;
    controls.MixingEnabled = depth >= 8;
    controls.Palette = PaletteFor(depth);
    return controls;
}

void ReduceDrawingColors(const IconDocument& document, bool batchMode, DrawingState& drawing)
{
    if (batchMode || !document.HasImage(document.CurrentIcon))
        return;
    const int depth = document.Info(document.CurrentIcon).BitDepth;
    if (depth != 1 && depth != 4)
        return;
    // Special colours pass unchanged; any other colour goes to the mono colour at depth 1 or to
    // the nearest of the 16 colours at depth 4.
    const auto reduce = [depth](int32_t& colour) {
        if (!IsSpecialColor(colour))
            colour = depth == 1 ? GetMonoColor(colour) : GetNearest16Color(colour);
    };
    reduce(drawing.BackColor);
    reduce(drawing.ForeColor);
}

} // namespace glimworth
