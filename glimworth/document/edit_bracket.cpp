#include "glimworth/document/edit_bracket.h"

#include <algorithm>

#include "glimworth/document/icon_conversions.h"

namespace glimworth {

namespace {
constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
} // namespace

void AddUndo(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    document.Saved = false;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    state.Undo.Undo.Push(document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)], info.MaxX, info.MaxY);
    view.UndoRepeatChanged();
}

bool SelStart(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    document.Saved = false;
    if (selection.Selected || selection.BatchMode)
        return true;
    if (!document.HasImage(document.CurrentIcon))
        return false;
    AddUndo(state, view);
    return CopyCurrentImageToBuffer(state);
}

bool CopyCurrentImageToBuffer(EditorState& state)
{
    const IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return false;
    const PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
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

void SelEnd(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    Selection& selection = state.Sel;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    ReapplyCurrentDepth(state, view);
    if (selection.BatchMode)
        return;
    if (selection.Selected) {
        view.DrawSelection();
        return;
    }
    PixelSlab& image = document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)];
    const int lastX = std::min<int>(info.MaxX, selection.SelPixels.MaxX());
    const int lastY = std::min<int>(info.MaxY, selection.SelPixels.MaxY());
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y)
            for (int plane : {ColourPlane, TransparencyPlane})
                image.at(x, y, plane) = selection.SelPixels.at(x, y, plane);
    view.RedrawIcon(false, false);
}

void ReapplyCurrentDepth(EditorState& state, DocumentView& view)
{
    const IconDocument& document = state.Document;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const int16_t depth = document.Info(document.CurrentIcon).BitDepth;
    if (depth == 1)
        ConvertIconToMonochrome(state, view, true);
    if (depth == 4)
        ConvertIconTo16Colors(state, view, true);
    if (depth <= 24)
        ConvertIconTo256Colors(state, view, true);
}

} // namespace glimworth
