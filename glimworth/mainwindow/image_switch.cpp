#include "glimworth/mainwindow/image_switch.h"

namespace glimworth {

namespace {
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
    controls.DeleteEnabled = document.LastIcon >= 1;
    if (!document.HasImage(document.CurrentIcon))
        return controls;
    const int depth = document.Info(document.CurrentIcon).BitDepth;
    controls.AlphaEnabled = depth == 32;
    controls.MixingEnabled = depth >= 8;
    controls.Palette = PaletteFor(depth);
    return controls;
}

} // namespace glimworth
