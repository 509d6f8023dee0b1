/*
 * Resizes a two-plane buffer through three resampling passes that reuse one pair of work surfaces,
 * then moves the finished buffer in. Each pass writes prepared values into the source surface,
 * lets ResamplePlane fill the target and hands every target cell to a store step. The colour pass
 * must run before the mask pass, because the mask pass overwrites colours with transparent or
 * inverse where it applies. ResizeSelection adds the editor's busy pointer, status text and
 * progress.
 */
#include "glimworth/document/resampling/resize_selection.h"

#include "glimworth/document/resampling/buffer_cells.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
constexpr int32_t InverseMarker = RGB(255, 0, 0);

// Resamples one plane: `prepare(x, y)` gives the source cell's value as an
// RGB value, `store(x, y, value)` takes the target cell's.
template <typename Prepare, typename Store>
void ResamplePass(WorkSurface& source, WorkSurface& target, const ResampleProgress& progress, Prepare prepare,
                  Store store)
{
    // Preparation counts as one sweep; ResamplePlane reports its own, so three passes make up the
    // six sweeps that SweepProgress allows for.
    SweepProgress sweep(progress, source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        sweep.NextLine();
        for (int x = 0; x < source.Width(); ++x)
            source.PSet(x, y, prepare(x, y));
    }
    ResamplePlane(source, target, progress);
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x)
            store(x, y, target.Point(x, y));
}

} // namespace

bool ResizeBuffer(PixelBuffer& buffer, int newMaxX, int newMaxY, const ResampleProgress& progress)
{
    // A negative bound means no change: the buffer stays and the call still reports success.
    if (newMaxX < 0 || newMaxY < 0)
        return true;
    // Widened to 64 bits so that adding 1 to a bound near the int maximum cannot overflow.
    if (!FitsSelectionBuffer(int64_t{newMaxX} + 1, int64_t{newMaxY} + 1))
        return false;

    // `old` aliases the buffer, which stays untouched until the final move, so all three passes
    // read the original cells.
    const PixelBuffer& old = buffer;
    WorkSurface source(old.MaxX() + 1, old.MaxY() + 1);
    WorkSurface target(newMaxX + 1, newMaxY + 1);
    PixelBuffer resized(newMaxX, newMaxY);
    auto color = [&](int x, int y) { return old.at(x, y, ColourPlane); };

    const std::vector<int32_t> lent = FindColors(old);
    // The lent colours are laid out column by column, so cell (x, y) sits at x * height + y.
    const auto height = static_cast<std::size_t>(source.Height());
    ResamplePass(
        source, target, progress,
        [&](int x, int y) {
            const int32_t c = color(x, y);
            if (c == InverseColor)
                return White;
            return IsClearCell(c) ? lent[static_cast<std::size_t>(x) * height + static_cast<std::size_t>(y)] : c;
        },
        [&](int x, int y, int32_t value) { resized.at(x, y, ColourPlane) = value; });

    ResamplePass(
        source, target, progress,
        [&](int x, int y) {
            const int32_t c = color(x, y);
            return c == InverseColor ? InverseMarker : IsClearCell(c) ? Black : White;
        },
        [&](int x, int y, int32_t value) {
            // Only an exact marker survives the blend: a sample halfway between a transparent cell
            // (black) and an ordinary one (white) gives 127.5 per channel, which rounds to 128, so
            // that cell keeps the colour from the first pass.
            if (value == Black)
                resized.at(x, y, ColourPlane) = TransparentColor;
            else if (value == InverseMarker)
                resized.at(x, y, ColourPlane) = InverseColor;
        });

    ResamplePass(
        source, target, progress,
        [&](int x, int y) {
            const int t = SampledTransparency(old, x, y);
            return RGB(t, t, t);
        },
        [&](int x, int y, int32_t value) { resized.at(x, y, TransparencyPlane) = GetRed(value); });

    buffer = std::move(resized);
    return true;
}

bool ResizeSelection(EditorState& state, DocumentView& view, int newMaxX, int newMaxY, ProgressBarControl* bar,
                     double share, bool quiet)
{
    Selection& selection = state.Sel;
    view.SetBusy(true);
    if (!selection.BatchMode)
        view.SetStatusText(GetLangString("Constants", "ResizingSelection", "Resizing Selection..."));
    const ResampleProgress progress = quiet ? ResampleProgress{} : ResampleProgress{bar, share, &view};
    const bool resized = ResizeBuffer(selection.SelPixels, newMaxX, newMaxY, progress);
    if (resized && newMaxX >= 0 && newMaxY >= 0) {
        selection.SelBackup = selection.SelPixels;
        FinishSelectionTransform(state, view);
    }
    // The busy pointer and status text are reset on every path, refusals included.
    view.SetBusy(false);
    view.SetStatusText("");
    return resized;
}

} // namespace glimworth
