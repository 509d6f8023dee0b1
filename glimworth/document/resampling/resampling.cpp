#include "glimworth/document/resampling/resampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

// A fraction at or above this reaches the next index.
constexpr double WholeThreshold = 0.999;
constexpr int SweepsPerResize = 6;

// Stretch, row by row. The samples along the source columns (Pnt2) of one
// target row are shared by the target columns that fall between the same two
// source columns, so each is taken once per row.
void StretchRows(const WorkSurface& source, int sourceMaxX, int sourceMaxY, WorkSurface& target, int targetMaxX,
                 int targetMaxY, SweepProgress* sweep)
{
    if (targetMaxX < 0 || targetMaxY < 0)
        return;
    std::vector<AxisSample> columns;
    columns.reserve(static_cast<std::size_t>(targetMaxX) + 1);
    for (int x = 0; x <= targetMaxX; ++x)
        columns.push_back(SampleAxis(CornerAlignedPosition(x, sourceMaxX, targetMaxX)));
    // The source columns that some target column reads, from `first` on.
    const int first = columns.front().Low;
    std::vector<char> read(static_cast<std::size_t>(columns.back().High - first) + 1, 0);
    for (const AxisSample& column : columns) {
        read[static_cast<std::size_t>(column.Low - first)] = 1;
        read[static_cast<std::size_t>(column.High - first)] = 1;
    }
    std::vector<int32_t> alongColumns(read.size());
    for (int y = 0; y <= targetMaxY; ++y) {
        if (sweep)
            sweep->NextLine();
        const AxisSample row = SampleAxis(CornerAlignedPosition(y, sourceMaxY, targetMaxY));
        for (std::size_t i = 0; i < read.size(); ++i)
            if (read[i])
                alongColumns[i] = Pnt2(source, first + static_cast<int>(i), row);
        for (int x = 0; x <= targetMaxX; ++x) {
            const AxisSample& column = columns[static_cast<std::size_t>(x)];
            const int32_t sample = BlendAcross(alongColumns[static_cast<std::size_t>(column.Low - first)],
                                               alongColumns[static_cast<std::size_t>(column.High - first)], column);
            target.PSet(x, y, std::max(sample, 0));
        }
    }
}

// How one source index of a strict reduction spreads over the target: size
// units are chosen so that a source cell is targetSize long and a target cell
// sourceSize long, which keeps every weight a whole number.
struct BoxSpan {
    int First;      // the target index the cell starts in
    int64_t Weight; // the part of the cell in First; the rest lies in First + 1
};

std::vector<BoxSpan> BoxSpans(int sourceSize, int targetSize)
{
    std::vector<BoxSpan> spans;
    spans.reserve(static_cast<std::size_t>(sourceSize));
    for (int64_t i = 0; i < sourceSize; ++i) {
        const int64_t start = i * targetSize;
        const int64_t first = start / sourceSize;
        const int64_t inFirst = std::min<int64_t>(targetSize, (first + 1) * sourceSize - start);
        spans.push_back({static_cast<int>(first), inFirst});
    }
    return spans;
}

int64_t DivideRoundingHalfEven(int64_t numerator, int64_t denominator)
{
    const int64_t quotient = numerator / denominator;
    const int64_t twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The area-weighted box filter of a strict reduction. Each target channel is
// the exact mean of the source area it covers, so a uniform plane keeps its
// value and solid marker blocks keep their marks.
void BoxFilter(const WorkSurface& source, WorkSurface& target)
{
    const int width = source.Width();
    const int height = source.Height();
    const int targetWidth = target.Width();
    const int targetHeight = target.Height();
    const std::vector<BoxSpan> columns = BoxSpans(width, targetWidth);
    const std::vector<BoxSpan> rows = BoxSpans(height, targetHeight);

    // Three channels per target cell, with a spare column and row for the
    // second parts of cells that start in the last ones (their weight is 0).
    const std::size_t stride = static_cast<std::size_t>(targetWidth) + 1;
    std::vector<int64_t> sums(stride * (static_cast<std::size_t>(targetHeight) + 1) * 3, 0);
    auto add = [&](int x, int y, int32_t color, int64_t weight) {
        int64_t* cell = &sums[(static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)) * 3];
        cell[0] += GetRed(color) * weight;
        cell[1] += GetGreen(color) * weight;
        cell[2] += GetBlue(color) * weight;
    };
    for (int j = 0; j < height; ++j) {
        const BoxSpan row = rows[static_cast<std::size_t>(j)];
        const int64_t rowRest = targetHeight - row.Weight;
        for (int i = 0; i < width; ++i) {
            const BoxSpan column = columns[static_cast<std::size_t>(i)];
            const int64_t columnRest = targetWidth - column.Weight;
            const int32_t color = source.Point(i, j);
            add(column.First, row.First, color, column.Weight * row.Weight);
            if (columnRest)
                add(column.First + 1, row.First, color, columnRest * row.Weight);
            if (rowRest)
                add(column.First, row.First + 1, color, column.Weight * rowRest);
            if (columnRest && rowRest)
                add(column.First + 1, row.First + 1, color, columnRest * rowRest);
        }
    }

    // A target cell gathers width x height weight units per unit of value.
    const int64_t area = static_cast<int64_t>(width) * height;
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x) {
            const int64_t* cell = &sums[(static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)) * 3];
            auto channel = [&](int c) { return static_cast<int>(std::min<int64_t>(DivideRoundingHalfEven(cell[c], area), 255)); };
            target.PSet(x, y, RGB(channel(0), channel(1), channel(2)));
        }
}

} // namespace

SweepProgress::SweepProgress(const ResampleProgress& progress, int lines)
    : progress_(progress), step_((progress.Share == 0 ? 1 : progress.Share) / SweepsPerResize / std::max(lines, 1))
{
}

void SweepProgress::NextLine()
{
    if (progress_.Events)
        progress_.Events->PumpEvents();
    if (ProgressBarControl* bar = progress_.Bar)
        bar->SetValue(std::min(bar->Value() + step_, bar->Maximum()));
}

AxisSample SampleAxis(double position)
{
    const double low = std::floor(position);
    const double high = std::floor(position + WholeThreshold);
    return {static_cast<int>(low), static_cast<int>(high), position - low};
}

double CornerAlignedPosition(int index, int sourceLast, int targetLast)
{
    if (targetLast <= 0)
        return 0;
    return static_cast<double>(index) * sourceLast / targetLast;
}

void Stretch(const WorkSurface& source, int sourceMaxX, int sourceMaxY, WorkSurface& target, int targetMaxX,
             int targetMaxY)
{
    StretchRows(source, sourceMaxX, sourceMaxY, target, targetMaxX, targetMaxY, nullptr);
}

void ResamplePlane(const WorkSurface& source, WorkSurface& target, const ResampleProgress& progress)
{
    if (target.Width() < source.Width() && target.Height() < source.Height()) {
        BoxFilter(source, target);
        return;
    }
    SweepProgress sweep(progress, target.Height());
    StretchRows(source, source.Width() - 1, source.Height() - 1, target, target.Width() - 1, target.Height() - 1,
                   &sweep);
}

} // namespace glimworth
