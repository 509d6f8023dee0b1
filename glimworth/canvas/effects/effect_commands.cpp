/*
 * Runs the Effects commands. Each one goes through RunInBracket: SelStart prepares
 * state.Sel.SelPixels as the work buffer, a buffer function changes it, and SelEnd writes it back
 * and redraws. RunBusy adds the busy pointer and the status text around that bracket. Colorize is
 * split from ColorizeCurrentIcon so that ColorizeAllIcons can bracket each image in turn without
 * the busy handling. Commands that need the drawing colours read them from state.Drawing.
 */
#include "glimworth/canvas/effects/effect_commands.h"

#include <string>

#include "glimworth/canvas/effects/colour_effects.h"
#include "glimworth/canvas/effects/neighbourhood_filters.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/edit_bracket.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {

// One edit of the work buffer: SelStart, the work, SelEnd.
template <typename Work>
void RunInBracket(EditorState& state, DocumentView& view, Work work)
{
    // When SelStart refuses, the work does not run and SelEnd is not called.
    if (!SelStart(state, view))
        return;
    work(state.Sel.SelPixels);
    SelEnd(state, view);
}

// The same under the busy pointer and a status text.
template <typename Work>
void RunBusy(EditorState& state, DocumentView& view, const std::string& status, Work work)
{
    view.SetBusy(true);
    view.SetStatusText(status);
    // RunInBracket returns normally even when SelStart refuses, so the busy pointer and status
    // text are always reset.
    RunInBracket(state, view, work);
    view.SetBusy(false);
    view.SetStatusText("");
}

std::string ColorizingText() { return GetLangString("Constants", "Colorizing", "Colorizing Icon..."); }

} // namespace

void Blur(EditorState& state, DocumentView& view)
{
    RunBusy(state, view, GetLangString("Constants", "Blur", "Blurring..."), BlurBuffer);
}

void Sharpen(EditorState& state, DocumentView& view)
{
    RunBusy(state, view, GetLangString("Constants", "Sharpen", "Sharpening..."), SharpenBuffer);
}

void SmoothAlpha(EditorState& state, DocumentView& view)
{
    RunBusy(state, view, GetLangString("Constants", "Smooth", "Smoothing Alpha..."), SmoothAlphaBuffer);
}

void TwoTone(EditorState& state, DocumentView& view)
{
    const DrawingState& drawing = state.Drawing;
    // The drawing state is captured by reference, so its colours are read when the work runs
    // inside the bracket.
    RunBusy(state, view, ColorizingText(),
            [&](PixelBuffer& buffer) { TwoToneBuffer(buffer, drawing.ForeColor, drawing.BackColor); });
}

void Colorize(EditorState& state, DocumentView& view)
{
    view.SetBusy(true);
    view.SetStatusText(ColorizingText());
    ColorizeCurrentIcon(state, view);
    view.SetBusy(false);
    view.SetStatusText("");
}

void ColorizeCurrentIcon(EditorState& state, DocumentView& view)
{
    // The colour is copied before the bracket, and the lambda holds that value.
    const int32_t foreColor = state.Drawing.ForeColor;
    RunInBracket(state, view, [foreColor](PixelBuffer& buffer) { ColorizeBuffer(buffer, foreColor); });
}

void ConvertToGreyscale(EditorState& state, DocumentView& view)
{
    RunBusy(state, view, GetLangString("Constants", "ConvertingGreyscale", "Converting to Greyscale..."),
            GreyscaleBuffer);
}

void InvertColors(EditorState& state, DocumentView& view)
{
    RunBusy(state, view, GetLangString("Constants", "InvertingColors", "Inverting Colors..."), InvertBuffer);
}

void ColorizeAllIcons(EditorState& state, DocumentView& view)
{
    // A floating selection as the work buffer would be colorized once per
    // image while no image changed: it joins its image first.
    SetSelection(state, view);
    IconDocument& document = state.Document;
    // With no current image, the command stops after committing, and the history is kept.
    if (!document.HasImage(document.CurrentIcon))
        return;
    const int16_t current = document.CurrentIcon;
    // LastIcon is inclusive. Each image becomes current in turn, so the bracket works on that
    // image.
    for (int16_t image = 0; image <= document.LastIcon; ++image) {
        document.CurrentIcon = image;
        ColorizeCurrentIcon(state, view);
        view.DrawIconEntry(image, false);
    }
    document.CurrentIcon = current;
    // After the loop the original image is current again, and its entry is drawn with true while
    // the others got false.
    view.DrawIconEntry(current, true);
    view.RedrawIcon(false, false);
    // The per-image edits are not recorded as one step, so the history is emptied and the view is
    // told.
    state.Undo.Clear();
    view.UndoRepeatChanged();
}

void FlipHorizontal(EditorState& state, DocumentView& view) { RunInBracket(state, view, MirrorColumns); }

void FlipVertical(EditorState& state, DocumentView& view) { RunInBracket(state, view, MirrorRows); }

void RotateQuarter(EditorState& state, DocumentView& view, QuarterTurn turn)
{
    // This is decided before the bracket. The buffer is the image only when nothing floats and
    // batch mode is off.
    const bool onImage = !state.Sel.Selected && !state.Sel.BatchMode;
    RunInBracket(state, view, [&](PixelBuffer& buffer) {
        PixelBuffer turned = TurnedBuffer(buffer, turn);
        // On the image the buffer keeps the image's frame, so the write-back
        // covers every cell of the image.
        buffer = onImage ? FramedBuffer(turned, buffer.MaxX(), buffer.MaxY()) : std::move(turned);
        // The recorded selection size follows the turned buffer; a W x H float becomes H x W.
        state.Sel.SelMaxX = static_cast<int16_t>(buffer.MaxX());
        state.Sel.SelMaxY = static_cast<int16_t>(buffer.MaxY());
    });
}

void Nudge(EditorState& state, DocumentView& view, NudgeDirection direction)
{
    // The direction is captured by value for the bracket.
    RunInBracket(state, view, [direction](PixelBuffer& buffer) { NudgeBuffer(buffer, direction); });
}

} // namespace glimworth
