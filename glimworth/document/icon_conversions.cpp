#include "glimworth/document/icon_conversions.h"

#include <algorithm>

#include "glimworth/document/formats/colour_reduction.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/document/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
constexpr int32_t White = RGB(255, 255, 255);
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

// Opens an effect on the Selection buffer; false when there is nothing to
// work on (no floating selection, no batch and no current image).
bool OpenEffect(EditorState& state)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    document.Saved = false;
    if (selection.Selected || selection.BatchMode)
        return true;
    if (!document.HasImage(document.CurrentIcon))
        return false;
    const PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
    state.Undo.Undo.Push(image);
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    selection.ResizeBuffer(info.MaxX, info.MaxY);
    selection.SelLeft = 0;
    selection.SelTop = 0;
    for (int x = 0; x <= info.MaxX; ++x)
        for (int y = 0; y <= info.MaxY; ++y)
            for (int plane : {ColourPlane, TransparencyPlane})
                selection.SelPixels.at(x, y, plane) = image.at(x, y, plane);
    return true;
}

// Brings the buffer to the current image's depth, then writes it back and
// redraws, unless a batch runs.
void CloseEffect(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    if (info.BitDepth == 1)
        ReduceBufferToMonochrome(selection.SelPixels);
    if (info.BitDepth == 4)
        ReduceBufferTo16Colors(selection.SelPixels);
    if (info.BitDepth <= 24)
        ReduceBufferTo256Colors(selection.SelPixels);
    if (selection.BatchMode)
        return;
    if (!selection.Selected) {
        PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
        const int lastX = std::min<int>(info.MaxX, selection.SelPixels.MaxX());
        const int lastY = std::min<int>(info.MaxY, selection.SelPixels.MaxY());
        for (int x = 0; x <= lastX; ++x)
            for (int y = 0; y <= lastY; ++y)
                for (int plane : {ColourPlane, TransparencyPlane})
                    image.at(x, y, plane) = selection.SelPixels.at(x, y, plane);
    }
    view.RedrawIcon(false, false);
}

template <typename Reduce>
void RunReduction(EditorState& state, DocumentView& view, bool bracketOpen, Reduce reduce)
{
    if (!bracketOpen && !OpenEffect(state))
        return;
    reduce(state.Sel.SelPixels);
    if (!bracketOpen)
        CloseEffect(state, view);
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

void ConvertIconToMonochrome(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, ReduceBufferToMonochrome);
}

void ConvertIconTo16Colors(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, ReduceBufferTo16Colors);
}

void ConvertIconTo256Colors(EditorState& state, DocumentView& view, bool bracketOpen)
{
    RunReduction(state, view, bracketOpen, ReduceBufferTo256Colors);
}

} // namespace glimworth
