/*
 * Turns a picture into icon images in four steps. PrepareConvertSource copies the crop out of the
 * picture into a new buffer and replaces keyed-out colours. FitSourceToFormat scales and
 * colour-reduces that source for one format. DrawFormatPreview and AddConvertedImage both start
 * from that fitted buffer: the first draws it centred on a preview surface, and the second appends
 * it as a document image. CreateIconsFromPicture resets the document and calls AddConvertedImage
 * once for each chosen format index, then leaves the document unsaved with image 0 current.
 */
#include "glimworth/wizards/picture_to_icon.h"

#include <algorithm>
#include <cmath>

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/scale_to_fit.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/wizards/wizard_images.h"

namespace glimworth {
namespace {
constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;

// Where the format's box stands in the preview.
int PreviewOffset(int formatMax) { return static_cast<int>(std::floor(ConvertPreviewSide / 2.0 - formatMax / 2.0)); }
} // namespace

bool HasFullyTransparentCell(const PixelBuffer& picture)
{
    // MaxX and MaxY are last indexes, so the bounds are inclusive. The scan stops at the first
    // fully transparent cell.
    for (int y = 0; y <= picture.MaxY(); ++y)
        for (int x = 0; x <= picture.MaxX(); ++x)
            if (IsFullyTransparent(picture.at(x, y, ColourPlane), picture.at(x, y, TransparencyPlane)))
                return true;
    return false;
}

PixelBuffer PrepareConvertSource(const PixelBuffer& picture, const CropRect* crop, const ColourKey& key)
{
    // LimitCrop takes sizes, not last indexes, hence the + 1. Without a crop the rectangle is the
    // whole picture.
    const CropRect cut = crop ? LimitCrop(*crop, picture.MaxX() + 1, picture.MaxY() + 1)
                              : CropRect{0, 0, picture.MaxX() + 1, picture.MaxY() + 1};
    // The buffer is built from last indexes, so a crop 10 wide gives MaxX 9 and the loops below
    // run x from 0 to 9.
    PixelBuffer source(cut.Width - 1, cut.Height - 1);
    for (int y = 0; y < cut.Height; ++y)
        for (int x = 0; x < cut.Width; ++x) {
            const int32_t color = picture.at(cut.Left + x, cut.Top + y, ColourPlane);
            // A keyed cell loses both its colour and its own transparency value. An unkeyed cell
            // copies both planes unchanged.
            const bool keyed = key.KeysOut(color);
            source.at(x, y, ColourPlane) = keyed ? KeyedOutColor : color;
            source.at(x, y, TransparencyPlane) = keyed ? 255 : picture.at(cut.Left + x, cut.Top + y, TransparencyPlane);
        }
    return source;
}

PixelBuffer FitSourceToFormat(const PixelBuffer& source, const TemplateFormat& format, const ResampleProgress& progress)
{
    const int sx = source.MaxX();
    const int sy = source.MaxY();
    // The fit works on last indexes on both sides, source and format.
    int fitX = ScaleWidthToFit(sx, sy, format.MaxX);
    int fitY = ScaleHeightToFit(sx, sy, format.MaxY);
    // Unequal fits mean the result is not square. Both sides then grow by one, so the fitted
    // buffer can be one cell wider and taller than the format's box. A square fit keeps its
    // values.
    if (fitX != fitY) {
        ++fitX;
        ++fitY;
    }
    // fitted starts as the source and is resized through its reference, so the source is left for
    // the next format. The returned status is ignored.
    PixelBuffer fitted = source;
    // At most 257 x 257 cells: always within the buffer limits.
    (void)ResizeBuffer(fitted, fitX, fitY, progress);
    // Depths other than 4 and 8 keep the resized colours as they are.
    if (format.BitDepth == 4)
        ReduceBufferTo16Colors(fitted);
    else if (format.BitDepth == 8)
        ReduceBufferTo256Colors(fitted);
    return fitted;
}

void DrawFormatPreview(const PixelBuffer& source, const TemplateFormat& format, bool grid, WorkSurface& target,
                       const ResampleProgress& progress)
{
    // Clearing the whole target first leaves everything outside the format's box white.
    target.Clear(White);
    const PixelBuffer fitted = FitSourceToFormat(source, format, progress);
    // PreviewOffset centres by the last index. With the 256 side and MaxX 31 it gives floor(128 -
    // 15.5) = 112.
    const int offX = PreviewOffset(format.MaxX);
    const int offY = PreviewOffset(format.MaxY);
    // Taking the minimum with the format's last index clips the extra row and column that the
    // non-square fit can add.
    for (int y = 0; y <= std::min(fitted.MaxY(), static_cast<int>(format.MaxY)); ++y)
        for (int x = 0; x <= std::min(fitted.MaxX(), static_cast<int>(format.MaxX)); ++x) {
            // The checkerboard is counted in fitted-buffer coordinates, so its pattern starts at
            // the box's top-left cell, not at the target's.
            const int32_t back = grid ? GetGridColor(x, y) : White;
            const int32_t color = fitted.at(x, y, ColourPlane);
            const int32_t transparency = fitted.at(x, y, TransparencyPlane);
            // A fully transparent cell shows only the backing. Every other cell is blended with
            // the backing by its transparency value.
            target.PSet(offX + x, offY + y,
                        IsFullyTransparent(color, transparency) ? back : BlendColors(color, back, transparency));
        }
}

bool AddConvertedImage(EditorState& state, DocumentView& view, const PixelBuffer& source, const TemplateFormat& format,
                       const ResampleProgress& progress)
{
    // AddIcon appends the empty image first. When it fails, nothing is fitted and the document is
    // unchanged by this call.
    if (!AddIcon(state, view, format.MaxX, format.MaxY, format.BitDepth, format.Compressed))
        return false;
    const PixelBuffer fitted = FitSourceToFormat(source, format, progress);
    // This centres by sizes, unlike the preview. With MaxX 31 and a fitted MaxX of 15 it gives
    // floor(16 - 7.5) = 8. A fitted MaxX of 32 gives floor(16 - 16) = 0, and its last column falls
    // outside the image.
    const int offX = static_cast<int>(std::floor((format.MaxX + 1) / 2.0 - fitted.MaxX() / 2.0));
    const int offY = static_cast<int>(std::floor((format.MaxY + 1) / 2.0 - fitted.MaxY() / 2.0));
    IconDocument& document = state.Document;
    // LastIcon is the image that AddIcon has just appended.
    PutBufferIntoImage(document, document.LastIcon, fitted, offX, offY);
    NormaliseTransparentCells(document, document.LastIcon);
    return true;
}

void CreateIconsFromPicture(EditorState& state, DocumentView& view, const PixelBuffer& source, int templateIndex,
                            const std::vector<int>& chosenFormats, const std::function<void()>& afterEach)
{
    ResetDocument(state, view);
    view.SelectTemplate(templateIndex);
    const TemplateEntry& entry = state.Templates.TemplateList[static_cast<std::size_t>(templateIndex)];
    // The progress has no bar of its own; only the view is passed on.
    const ResampleProgress progress{nullptr, 1, &view};
    for (int k : chosenFormats) {
        // k indexes the template's Formats directly, so every chosen index must be within the
        // entry. A false return, such as a full document, is ignored and the loop carries on with
        // the next format.
        AddConvertedImage(state, view, source, entry.Formats[static_cast<std::size_t>(k)], progress);
        if (afterEach)
            afterEach();
    }
    // Icon mode is switched on only after all the images are in place.
    SwitchICOMode(state, view);
    state.Sel.Selected = false;
    // Emptying the selection buffer drops the floating selection that belonged to the replaced
    // document.
    state.Sel.ResizeBuffer(0, 0);
    state.Document.Saved = false;
    state.Document.CurrentIcon = 0;
    // OptIconClick(0) shows the first image, matching CurrentIcon.
    view.OptIconClick(0);
}

} // namespace glimworth
