/*
 * Builds a soft shadow in a 32-bit image's transparency plane, using a grey work surface as a
 * mask. DropShadowBuffer seeds the mask with each visible cell's transparency as a grey and
 * darkens it one and two cells down-right. It then softens the mask by stretching it larger and
 * back, and finally reads the red channel back as each cell's transparency. DropShadow wraps this
 * in the command sequence: commit the selection, take an undo snapshot, copy the image to the
 * buffer, apply the shadow, close the bracket.
 */
#include "glimworth/canvas/effects/drop_shadow.h"

#include "glimworth/document/commit_selection.h"
#include "glimworth/document/edit_bracket.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/resampling/resampling.h"
#include "glimworth/document/resampling/work_surface.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
// The mask has room beyond the picture for the shadow's offsets.
constexpr int Margin = 4;
// How far the softening scales the mask up.
constexpr int Softening = 2;
// The diagonal steps at which the shadow is laid.
constexpr int ShadowOffsets[] = {1, 2};
// An opaque cell darkens the mask under its shadow to 128/255.
constexpr int ShadowWeight = 128;

bool CastsShadow(int32_t color) { return color != TransparentColor && color != InverseColor; }

} // namespace

void DropShadowBuffer(PixelBuffer& buffer)
{
    const int lastX = buffer.MaxX();
    const int lastY = buffer.MaxY();
    // With the margin, x + offset (at most lastX + 2) stays inside both surfaces.
    WorkSurface mask(lastX + Margin, lastY + Margin);
    WorkSurface larger(lastX + Margin, lastY + Margin);

    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y)
            if (CastsShadow(buffer.at(x, y, ColourPlane))) {
                const int t = buffer.at(x, y, TransparencyPlane);
                // A weight of 255 replaces the mask point with the grey of the cell's
                // transparency, so an opaque cell seeds black.
                mask.PSet(x, y, BlendColors(mask.Point(x, y), RGB(t, t, t), 255));
            }
    for (int offset : ShadowOffsets)
        for (int x = 0; x <= lastX; ++x)
            for (int y = 0; y <= lastY; ++y)
                if (CastsShadow(buffer.at(x, y, ColourPlane))) {
                    // An opaque cell (t = 0) gives weight 128 and moves the point about halfway
                    // toward black. At t = 127 the weight reaches 255 and the point is left as it
                    // was.
                    const int weight = buffer.at(x, y, TransparencyPlane) + ShadowWeight;
                    mask.PSet(x + offset, y + offset, BlendColors(0, mask.Point(x + offset, y + offset), weight));
                }
    Stretch(mask, lastX, lastY, larger, lastX + Softening, lastY + Softening);
    // The second stretch writes back into mask at the picture's size, so the last loop reads it at
    // image coordinates.
    Stretch(larger, lastX + Softening, lastY + Softening, mask, lastX, lastY);

    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) {
            const int32_t shade = mask.Point(x, y);
            // The mask is grey, so its red channel alone carries the shade.
            buffer.at(x, y, TransparencyPlane) = GetRed(shade);
            int32_t& color = buffer.at(x, y, ColourPlane);
            // A white shade is full transparency (255). Any other shade on a transparent cell
            // needs a real colour for the shadow to show, and black is used.
            if (color == TransparentColor && shade != White)
                color = RGB(0, 0, 0);
        }
}

void DropShadow(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    // Returning here, before the busy pointer and the undo snapshot, leaves the document and its
    // history untouched.
    if (!document.HasImage(document.CurrentIcon) || document.Info(document.CurrentIcon).BitDepth != 32)
        return;
    view.SetBusy(true);
    view.SetStatusText(GetLangString("Constants", "AddingDropshadow", "Adding Dropshadow..."));
    // The selection is committed before the snapshot and the copy, so the buffer holds the whole
    // current image.
    SetSelection(state, view);
    AddUndo(state, view);
    CopyCurrentImageToBuffer(state);
    DropShadowBuffer(state.Sel.SelPixels);
    // With the selection committed, closing the bracket writes the buffer
    // back and redraws; a 32-bit image needs no depth step.
    SelEnd(state, view);
    view.SetBusy(false);
    view.SetStatusText("");
}

} // namespace glimworth
