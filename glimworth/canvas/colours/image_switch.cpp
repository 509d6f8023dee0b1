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

ReducedColors ReduceDrawingColors(const IconDocument& document, bool batchMode, DrawingState& drawing)
{
    const int depth = document.CurrentDepth();
    if (batchMode || (depth != 1 && depth != 4))
        return {};
    const auto reduce = [depth](int32_t& colour) {
        if (IsSpecialColor(colour))
            return false;
        colour = depth == 1 ? GetMonoColor(colour) : GetNearest16Color(colour);
        return true;
    };
    ReducedColors reduced;
    reduced.Back = reduce(drawing.BackColor);
    reduced.Fore = reduce(drawing.ForeColor);
    return reduced;
}

} // namespace glimworth
