#pragma once
#include <cstdint>

#include "glimworth/document/document_view.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/document/resampling/work_surface.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

// The resamplers behind resizing, rotating and stretching. They work on one
// plane at a time, held as RGB values on a WorkSurface; special colours are
// turned into plain colours before and back after (see resize_selection.h).
// Interpolation is corner-aligned: target index 0 samples source index 0 and
// the target's last index the source's last index.

// How a long resample reports: the bar it advances, the part of the bar's
// range it may fill (0 counts as 1), and the view that lets pending events
// run between lines. The default is quiet: no bar, no events.
struct ResampleProgress {
    ProgressBarControl* Bar = nullptr;
    double Share = 1;
    DocumentView* Events = nullptr;
};

// One sweep over the rows of a plane, which fills a sixth of the
// share (a resize runs at most six: three preparations and three
// interpolations). The bar never moves beyond its maximum.
class SweepProgress {
public:
    SweepProgress(const ResampleProgress& progress, int lines);
    // Lets pending events run, then advances the bar by one line's part.
    void NextLine();

private:
    const ResampleProgress& progress_;
    double step_;
};

// A blended channel (0..255) rounded halves to even. Adding and taking away
// 1.5 x 2^52 leaves the value rounded by the default rounding mode, which
// rounds halves to even; much quicker than a library call per channel.
inline int RoundChannel(double value)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((value + Shift) - Shift);
}

// Blend of two RGB values, each channel c1 * w2 + c2 * w1 rounded halves to
// even: the weights are crossed, so w1 = t, w2 = 1 - t moves from c1 (t = 0)
// to c2 (t = 1). The weights add up to 1. A negative value (no pixel) blends
// as white.
inline int32_t RGBDiv(int32_t c1, double w1, int32_t c2, double w2)
{
    if (c1 < 0)
        c1 = White;
    if (c2 < 0)
        c2 = White;
    if (c1 == c2) // a colour blended with itself stays
        return c1;
    auto mix = [&](int shift) {
        return RoundChannel(((c1 >> shift) & 0xFF) * w2 + ((c2 >> shift) & 0xFF) * w1) << shift;
    };
    return mix(0) | mix(8) | mix(16);
}

// Where a fractional position falls between two whole indexes. A fraction
// below 0.001 counts as none: the sample reads Low directly.
struct AxisSample {
    int Low;
    int High;
    double Fraction;
    bool Whole() const { return High == Low; }
};
AxisSample SampleAxis(double position);

// The value at a fractional position between the values at its two whole
// indexes: `low` itself when the position counts as whole.
inline int32_t BlendAcross(int32_t low, int32_t high, const AxisSample& at)
{
    return at.Whole() ? low : RGBDiv(low, at.Fraction, high, 1 - at.Fraction);
}

// The bilinear sample at a fractional position: first along the columns
// (Pnt2), then between them. A direct read outside the surface gives
// WorkSurface::NoPixel, so a caller can skip it; inside a blend it counts as
// white.
inline int32_t Pnt2(const WorkSurface& source, int x, const AxisSample& y)
{
    return BlendAcross(source.Point(x, y.Low), source.Point(x, y.High), y);
}
inline int32_t Pnt(const WorkSurface& source, const AxisSample& x, const AxisSample& y)
{
    if (x.Whole())
        return Pnt2(source, x.Low, y);
    return BlendAcross(Pnt2(source, x.Low, y), Pnt2(source, x.High, y), x);
}

// The source position that target index `index` samples when last indexes
// targetLast and sourceLast are matched corner to corner. A one-cell target
// samples the first source index.
double CornerAlignedPosition(int index, int sourceLast, int targetLast);

// Resamples columns 0..sourceMaxX and rows 0..sourceMaxY of the source into
// 0..targetMaxX, 0..targetMaxY of the target with Pnt; a sample that reads no
// pixel gives black. The smooth stretch of the work pictures.
void Stretch(const WorkSurface& source, int sourceMaxX, int sourceMaxY, WorkSurface& target, int targetMaxX,
             int targetMaxY);

// Resamples the whole source surface into the whole target surface: the
// area-weighted box filter when the target is strictly smaller in both
// directions, otherwise Stretch, which reports one sweep of progress.
void ResamplePlane(const WorkSurface& source, WorkSurface& target, const ResampleProgress& progress);

} // namespace glimworth
