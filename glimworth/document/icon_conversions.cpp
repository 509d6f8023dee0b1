#include "glimworth/document/icon_conversions.h"

#include "glimworth/document/edit_bracket.h"
#include "glimworth/document/formats/colour_reduction.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
// Error diffusion runs on buffers below this many cells a side.
constexpr int DiffusionLimit = 300;

bool DiffusionFits(const PixelBuffer& buffer) { return buffer.MaxX() < DiffusionLimit && buffer.MaxY() < DiffusionLimit; }

// Visits the visible cells column by column. Cells that are transparent by
// their transparency (128 or more) become TransparentColor and are skipped;
// special colours stay. Afterwards every cell is opaque.
template <typename Visit>
void ForEachVisibleCell(PixelBuffer& buffer, Visit visit)
{
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y) {
            int32_t& color = buffer.at(x, y, ColourPlane);
            int32_t& transparency = buffer.at(x, y, TransparencyPlane);
            if (!IsSpecialColor(color)) {
                if (transparency >= 128)
                    color = TransparentColor;
                else
                    visit(color, transparency);
            }
            transparency = 0;
        }
}

// How a reduction run as an edit of its own ends in batch mode: the
// monochrome one still redraws and closes its bracket (which reduces the
// workspace to the current image's depth), the others leave the workspace
// as they made it.
enum class BatchEnd { RedrawAndClose, LeaveAsReduced };

template <typename Reduce>
void RunReduction(EditorState& state, DocumentView& view, bool bracketOpen, BatchEnd batchEnd, Reduce reduce)
{
    if (!bracketOpen && !SelStart(state, view))
        return;
    reduce(state.Sel.SelPixels);
    if (bracketOpen)
        return;
    if (state.Sel.BatchMode) {
        if (batchEnd == BatchEnd::LeaveAsReduced)
            return;
        view.RedrawIcon(false, false);
    }
    SelEnd(state, view);
}

} // namespace

void ReduceBufferToMonochrome(PixelBuffer& buffer)
{
    if (DiffusionFits(buffer)) {
        PaletteWork work;
        SetMonochromePalette(work);
        ReduceToPalette(buffer, work);
    }
    ForEachVisibleCell(buffer, [](int32_t& color, int32_t&) {
        color = GetRed(color) + GetGreen(color) + GetBlue(color) > 384 ? White : 0;
    });
}

void ReduceBufferTo16Colors(PixelBuffer& buffer)
{
    if (DiffusionFits(buffer)) {
        PaletteWork work;
        Set16ColorPalette(work);
        ReduceToPalette(buffer, work);
    }
    ForEachVisibleCell(buffer, [](int32_t& color, int32_t&) { color = GetNearest16Color(color); });
}

void ReduceBufferTo256Colors(PixelBuffer& buffer)
{
    ForEachVisibleCell(buffer, [](int32_t& color, int32_t& transparency) { color = BlendColors(color, White, transparency); });
}

void ReduceBufferToDepth(PixelBuffer& buffer, int16_t depth)
{
    if (depth == 1)
        ReduceBufferToMonochrome(buffer);
    else if (depth == 4)
        ReduceBufferTo16Colors(buffer);
    else if (depth == 8 || depth == 24)
        ReduceBufferTo256Colors(buffer);
}

void ConvertIconToMonochrome(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, BatchEnd::RedrawAndClose, ReduceBufferToMonochrome);
}

void ConvertIconTo16Colors(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, BatchEnd::LeaveAsReduced, ReduceBufferTo16Colors);
}

void ConvertIconTo256Colors(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, BatchEnd::LeaveAsReduced, ReduceBufferTo256Colors);
}

} // namespace glimworth
