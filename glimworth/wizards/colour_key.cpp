/*
 * Holds the picture wizards' colour matching and view painting. CloseColor compares two colours
 * channel by channel, and ColourKey applies it to its mask colour when Use is on. PaintPictureView
 * composes each picture cell over a checkerboard or white, dropping cells that are keyed out or
 * fully transparent.
 */
#include "glimworth/wizards/colour_key.h"

#include <cstdlib>

#include "glimworth/document/drawing_state.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

bool ColourKey::KeysOut(int32_t color) const { return Use && CloseColor(Color, color, Similarity); }

bool CloseColor(int32_t color1, int32_t color2, int similarity)
{
    // The test is strictly less than: with similarity 10, red 100 and 109 are near, but 100 and
    // 110 are not.
    const auto near = [similarity](int a, int b) { return std::abs(a - b) < similarity; };
    return near(GetRed(color1), GetRed(color2)) && near(GetGreen(color1), GetGreen(color2)) &&
           near(GetBlue(color1), GetBlue(color2));
}

int32_t GetGridColor(int x, int y)
{
    constexpr int size = DrawingState::GridSize;
    // With size s, a cell lies at column x div s and row y div s. The cell just right of the one
    // at (0, 0) gives an odd sum and takes GridColor2.
    return (x / size + y / size) % 2 == 0 ? DrawingState::GridColor1 : DrawingState::GridColor2;
}

WorkSurface PaintPictureView(const PixelBuffer& picture, const ColourKey* key, ViewBackground background)
{
    WorkSurface view(picture.MaxX() + 1, picture.MaxY() + 1, White);
    for (int y = 0; y <= picture.MaxY(); ++y)
        for (int x = 0; x <= picture.MaxX(); ++x) {
            const int32_t back = background == ViewBackground::Checkerboard ? GetGridColor(x, y) : White;
            const int32_t color = picture.at(x, y, PixelSlab::ColourPlane);
            const int32_t transparency = picture.at(x, y, PixelSlab::TransparencyPlane);
            // Without a key, only full transparency hides a cell.
            const bool shown = !IsFullyTransparent(color, transparency) && !(key && key->KeysOut(color));
            view.PSet(x, y, shown ? BlendColors(color, back, transparency) : back);
        }
    return view;
}

} // namespace glimworth
