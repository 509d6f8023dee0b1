#include "glimworth/document/resampling/rotate_selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "glimworth/document/resampling/buffer_cells.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
constexpr int32_t InverseMarker = RGB(200, 200, 200);
// Sizes and sample positions within this of a whole number are taken as
// whole, so quarter turns neither grow the buffer nor blur it.
constexpr double Tolerance = 1e-6;

// Where the result lies: its bounds, the part of it that the turned picture
// may cover (cells beyond stay transparent), and the two centres of the turn
// in source and result cells.
struct RotationFrame {
    int TargetMaxX;
    int TargetMaxY;
    int CoveredWidth;
    int CoveredHeight;
    double SourceCentreX;
    double SourceCentreY;
    double TargetCentreX;
    double TargetCentreY;
};

double Snapped(double position)
{
    const double whole = std::nearbyint(position);
    return std::abs(position - whole) < Tolerance ? whole : position;
}

bool Rotate(PixelBuffer& buffer, double angle, const RotationFrame& frame)
{
    if (!FitsSelectionBuffer(int64_t{frame.TargetMaxX} + 1, int64_t{frame.TargetMaxY} + 1))
        return false;
    const int width = buffer.MaxX() + 1;
    const int height = buffer.MaxY() + 1;

    // The three planes as pictures: colours (special cells left white), the
    // transparency as grey, and the mask in marker colours on black.
    WorkSurface colours(width, height, White);
    WorkSurface transparency(width, height, White);
    WorkSurface mask(width, height, Black);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int32_t color = buffer.at(x, y, ColourPlane);
            if (!IsSpecialColor(color))
                colours.PSet(x, y, color);
            const int t = SampledTransparency(buffer, x, y);
            transparency.PSet(x, y, RGB(t, t, t));
            mask.PSet(x, y, color == InverseColor ? InverseMarker : IsClearCell(color) ? Black : White);
        }

    // Each covered result cell takes the source at its offset from the
    // centre turned by the angle (screen coordinates, y downwards).
    const double radians = angle * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    WorkSurface turnedColours(frame.CoveredWidth, frame.CoveredHeight, White);
    WorkSurface turnedTransparency(frame.CoveredWidth, frame.CoveredHeight, White);
    WorkSurface turnedMask(frame.CoveredWidth, frame.CoveredHeight, Black);
    for (int y = 0; y < frame.CoveredHeight; ++y) {
        const double v = y - frame.TargetCentreY;
        for (int x = 0; x < frame.CoveredWidth; ++x) {
            const double u = x - frame.TargetCentreX;
            const double sourceX = Snapped(frame.SourceCentreX + u * cosine - v * sine);
            const double sourceY = Snapped(frame.SourceCentreY + u * sine + v * cosine);
            const AxisSample column = SampleAxis(sourceX);
            const AxisSample row = SampleAxis(sourceY);
            // Wholly outside the source: every pass keeps its background.
            if (column.High < 0 || row.High < 0 || column.Low >= width || row.Low >= height)
                continue;
            for (auto [from, to] : {std::pair{&colours, &turnedColours}, std::pair{&transparency, &turnedTransparency}}) {
                const int32_t sample = Pnt(*from, column, row);
                if (sample != WorkSurface::NoPixel)
                    to->PSet(x, y, sample);
            }
            const int32_t marker = mask.Point(RoundHalfEvenToInt(sourceX), RoundHalfEvenToInt(sourceY));
            if (marker != WorkSurface::NoPixel)
                turnedMask.PSet(x, y, marker);
        }
    }

    PixelBuffer turned(frame.TargetMaxX, frame.TargetMaxY);
    for (int y = 0; y <= frame.TargetMaxY; ++y)
        for (int x = 0; x <= frame.TargetMaxX; ++x) {
            int32_t& color = turned.at(x, y, ColourPlane);
            int32_t& t = turned.at(x, y, TransparencyPlane);
            if (!turnedMask.Contains(x, y)) {
                color = TransparentColor;
                t = 255;
                continue;
            }
            const int32_t marker = turnedMask.Point(x, y);
            color = marker == Black ? TransparentColor
                    : marker == InverseMarker ? InverseColor
                                              : turnedColours.Point(x, y);
            t = GetRed(turnedTransparency.Point(x, y));
        }
    buffer = std::move(turned);
    return true;
}

// ceil(extent) with a tolerance, so that 8.000000000000004 counts as 8.
int64_t CeilingCells(double extent) { return static_cast<int64_t>(std::ceil(extent - Tolerance)); }

} // namespace

bool RotateBuffer(PixelBuffer& buffer, double angle)
{
    if (!std::isfinite(angle))
        return false;
    const double radians = std::fmod(angle, 360.0) * std::numbers::pi / 180;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    const int width = buffer.MaxX() + 1;
    const int height = buffer.MaxY() + 1;
    const int64_t newWidth = CeilingCells(width * cosine + height * sine);
    const int64_t newHeight = CeilingCells(width * sine + height * cosine);
    if (!FitsSelectionBuffer(newWidth, newHeight))
        return false;
    const auto coveredWidth = static_cast<int>(newWidth);
    const auto coveredHeight = static_cast<int>(newHeight);
    return Rotate(buffer, std::fmod(angle, 360.0),
                  {coveredWidth - 1, coveredHeight - 1, coveredWidth, coveredHeight, (width - 1) / 2.0,
                   (height - 1) / 2.0, (coveredWidth - 1) / 2.0, (coveredHeight - 1) / 2.0});
}

bool RotateBufferWithin(PixelBuffer& buffer, double angle, int targetMaxX, int targetMaxY)
{
    if (!std::isfinite(angle))
        return false;
    // Both pictures of the turn are the frame's size (at least the source's),
    // turned about their middle cells; the source sits at the frame's offset.
    const int coveredWidth = std::max(targetMaxX, buffer.MaxX());
    const int coveredHeight = std::max(targetMaxY, buffer.MaxY());
    const int offsetX = static_cast<int>(std::floor((targetMaxX - buffer.MaxX()) / 2.0)) + 1;
    const int offsetY = static_cast<int>(std::floor((targetMaxY - buffer.MaxY()) / 2.0)) + 1;
    const int centreX = coveredWidth / 2;
    const int centreY = coveredHeight / 2;
    return Rotate(buffer, std::fmod(angle, 360.0),
                  {targetMaxX, targetMaxY, coveredWidth, coveredHeight, static_cast<double>(centreX - offsetX),
                   static_cast<double>(centreY - offsetY), static_cast<double>(centreX), static_cast<double>(centreY)});
}

int EnlargedRotationBound(int maxIndex) { return RoundHalfEvenToInt(maxIndex * 1.5); }

bool RotateSelection(EditorState& state, DocumentView& view, double angle)
{
    Selection& selection = state.Sel;
    if (!RotateBuffer(selection.SelPixels, angle))
        return false;
    FinishSelectionTransform(state, view);
    state.Format.NewMaxX = selection.SelMaxX;
    state.Format.NewMaxY = selection.SelMaxY;
    return true;
}

} // namespace glimworth
