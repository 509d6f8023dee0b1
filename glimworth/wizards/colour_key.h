#pragma once
#include <cstdint>

#include "glimworth/document/resampling/work_surface.h"
#include "glimworth/document/selection.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

// The mask colour of the two picture wizards: every pixel whose colour lies
// within the similarity of it is keyed out (made transparent) in the icons
// they build.
struct ColourKey {
    static constexpr int32_t DesignColor = RGB(255, 0, 255);
    static constexpr int DefaultSimilarity = 10;
    static constexpr int MaxSimilarity = 255;

    bool Use = true;                 // "Use Mask Color"
    int32_t Color = DesignColor;     // RGB, red in the low byte
    int Similarity = DefaultSimilarity;

    // Whether the key removes a cell of this colour.
    bool KeysOut(int32_t color) const;
};

// True when each of red, green and blue of the two colours differs by less
// than the similarity (the three low bytes, special colours included): 0
// matches nothing, 1 only the same colour. The order does not matter.
bool CloseColor(int32_t color1, int32_t color2, int similarity);

// What stands behind the picture in the wizards' picture views.
enum class ViewBackground {
    Checkerboard, // the picture-to-icon wizard: the grid of GetGridColor
    White,        // the folder wizard
};

// The checkerboard colour of a cell: cells of DrawingState::GridSize pixels
// counted from (0, 0), GridColor1 where (x div size + y div size) is even.
int32_t GetGridColor(int x, int y);

// The picture as the wizard's view shows it, at 1:1 on a surface of its size:
// each cell that is not fully transparent and that the key (when given) does
// not remove is its colour blended toward the background by its
// transparency; the other cells show the background.
WorkSurface PaintPictureView(const PixelBuffer& picture, const ColourKey* key, ViewBackground background);

} // namespace glimworth
