#include "glimworth/document/commit_selection.h"

#include <algorithm>
#include <optional>

#include "glimworth/document/edit_bracket.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/colour_procedures.h"

namespace glimworth {

namespace {
struct Cell {
    int32_t Color;
    int32_t Transparency;
};

// The cell an opaque commit leaves, or nothing when the image cell stays.
std::optional<Cell> OpaqueResult(Cell selection, Cell image, int32_t backColor)
{
    if (selection.Color == InverseColor)
        return selection;
    if (selection.Color == TransparentColor || selection.Color == backColor)
        return std::nullopt;
    if (image.Color == TransparentColor)
        return selection;
    if (image.Color == InverseColor)
        return std::nullopt;
    return Cell{BlendColors(selection.Color, image.Color, selection.Transparency - image.Transparency),
                std::min(selection.Transparency, image.Transparency)};
}
} // namespace

void SetSelection(EditorState& state, DocumentView& view)
{
    Selection& sel = state.Sel;
    IconDocument& document = state.Document;
    if (!sel.Selected)
        return;
    if (document.HasImage(document.CurrentIcon)) {
        AddUndo(state, view); // the image changes, whatever the selection came from
        PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
        const IconImageInfo& info = document.Info(document.CurrentIcon);
        const int lastX = std::min<int>(info.MaxX, sel.SelLeft + std::min<int>(sel.SelMaxX, sel.SelPixels.MaxX()));
        const int lastY = std::min<int>(info.MaxY, sel.SelTop + std::min<int>(sel.SelMaxY, sel.SelPixels.MaxY()));
        for (int y = std::max<int>(0, sel.SelTop); y <= lastY; ++y)
            for (int x = std::max<int>(0, sel.SelLeft); x <= lastX; ++x) {
                const Cell selected{sel.SelPixels.at(x - sel.SelLeft, y - sel.SelTop, PixelSlab::ColourPlane),
                                    sel.SelPixels.at(x - sel.SelLeft, y - sel.SelTop, PixelSlab::TransparencyPlane)};
                if (selected.Color == EmptyColor)
                    continue;
                const Cell present{image.at(x, y, PixelSlab::ColourPlane), image.at(x, y, PixelSlab::TransparencyPlane)};
                const std::optional<Cell> result =
                    sel.SelOpaque ? OpaqueResult(selected, present, state.Drawing.BackColor) : selected;
                if (!result)
                    continue;
                image.at(x, y, PixelSlab::ColourPlane) = result->Color;
                if (info.BitDepth == 32)
                    image.at(x, y, PixelSlab::TransparencyPlane) = result->Transparency;
            }
    }
    view.RedrawIcon(false, false);
    sel.Selected = false;
}

} // namespace glimworth
