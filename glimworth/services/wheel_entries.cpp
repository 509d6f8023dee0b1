/*
 * Works out where a wheel turn may leave a hand-scrolled list. WheelStops turns entry edges into
 * an increasing list of stop offsets, maps pixel offsets to fractional stop counts and back, and
 * bounds a turn by the view. WheelCourse::Turn builds fresh stops on each call, snaps or continues
 * the count, and adds the turn's entries. It then caps the result by Limit and by low..high. It
 * remembers the count it aimed at, so later parts of a notch build on it while the list stays
 * where the last turn left it.
 */
#include "glimworth/services/wheel_entries.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace glimworth {

namespace {
// Counts within this of a whole number are treated as whole, absorbing floating-point error.
constexpr double Tolerance = 1e-6; // of a place: a count this near a whole one is at that place
} // namespace

WheelStops::WheelStops(const EntryEdges& edges, int view) : view_(view)
{
    const auto add = [this](double offset, bool holds) {
        // A stop that does not lie past the last one merges into it, keeping offsets strictly
        // increasing so every gap is positive.
        if (!stops_.empty() && stops_.back().Offset >= offset) {
            stops_.back().Holds = stops_.back().Holds || holds;
            return;
        }
        stops_.push_back({offset, holds});
    };
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int start = edges[i];
        const int end = edges[i + 1];
        // A view of zero or less treats no entry as longer, so no holding parts are added.
        const bool longer = view > 0 && end - start > view;
        add(start, longer);
        if (!longer)
            continue;
        // For edges {0, 20, 100, 120} and view 30, the long entry 20..100 gives stops 20, 50 and
        // 70, all holding; the full list is 0, 20, 50, 70, 100, 120.
        for (int part = start + view; part < end - view; part += view)
            add(part, true);
        // This last part shows the entry's end at the view's end.
        add(end - view, true);
    }
    // The final edge is a stop too, so the last gap gives the size used past the list's end.
    if (!edges.empty())
        add(edges.back(), false);
}

bool WheelStops::Movable() const { return stops_.size() >= 2; }

// Both gaps need Movable() to be true, that is at least two stops.
double WheelStops::FirstGap() const { return stops_[1].Offset - stops_[0].Offset; }

double WheelStops::LastGap() const { return stops_.back().Offset - stops_[stops_.size() - 2].Offset; }

double WheelStops::CountAt(double offset) const
{
    const std::size_t last = stops_.size() - 1;
    // Past the last stop the count goes on in steps of the last gap: with the stops above, offset
    // 140 is 5 + 20/20 = 6.
    if (offset >= stops_[last].Offset)
        return static_cast<double>(last) + (offset - stops_[last].Offset) / LastGap();
    // Offsets before the second stop, negative ones included, scale by the first gap.
    if (offset < stops_[1].Offset)
        return (offset - stops_[0].Offset) / FirstGap();
    const auto after = std::upper_bound(stops_.begin(), stops_.end(), offset,
                                        [](double value, const Stop& stop) { return value < stop.Offset; });
    const auto i = static_cast<std::size_t>(after - stops_.begin() - 1);
    // With the stops above, offset 35 lies between stops 1 (20) and 2 (50), so the count is 1 +
    // 15/30 = 1.5.
    return static_cast<double>(i) + (offset - stops_[i].Offset) / (stops_[i + 1].Offset - stops_[i].Offset);
}

double WheelStops::OffsetAt(double count) const
{
    const std::size_t last = stops_.size() - 1;
    // The inverse of CountAt: count 1.5 gives 20 + 0.5 × 30 = 35.
    if (count >= static_cast<double>(last))
        return stops_[last].Offset + (count - static_cast<double>(last)) * LastGap();
    if (count < 1)
        return stops_[0].Offset + count * FirstGap();
    const auto i = static_cast<std::size_t>(count);
    return stops_[i].Offset + (count - static_cast<double>(i)) * (stops_[i + 1].Offset - stops_[i].Offset);
}

double WheelStops::Limit(double offset, bool forward) const
{
    const double sign = forward ? 1 : -1;
    const double here = CountAt(offset);
    // The furthest place within a view; none when even the next is further.
    const double seen = CountAt(offset + sign * view_);
    // Rounds toward the turn's start, so the limit never goes past what one view shows; forward
    // from 35, seen is CountAt(65) = 2.75, so reach is 2 and the limit is 50.
    const double reach = forward ? std::floor(seen + Tolerance) : std::ceil(seen - Tolerance);
    // With no view, or with no further stop within one view, there is no view limit and only a
    // holding stop can bound the turn.
    double limit = view_ > 0 && sign * (reach - here) > Tolerance ? OffsetAt(reach)
                                                                  : sign * std::numeric_limits<double>::infinity();
    // The nearest holding stop strictly between offset and the limit becomes the limit.
    for (const Stop& stop : stops_)
        if (stop.Holds && sign * (stop.Offset - offset) > 0 && sign * (limit - stop.Offset) > 0)
            limit = stop.Offset;
    return limit;
}

int WheelCourse::Turn(const EntryEdges& edges, int view, int offset, double entries, int low, int high)
{
    // The stops are rebuilt on every turn, so changed entries or view sizes take effect at once.
    const WheelStops stops(edges, view);
    if (!stops.Movable() || entries == 0)
        return offset;
    const bool forward = entries > 0;
    double count = 0;
    // The kept goal is trusted only while the list still sits where the last turn left it; any
    // other move starts afresh from the offset.
    if (goal_ && placed_ == offset) {
        count = *goal_;
    } else {
        // From a place the list was moved to otherwise, the first notch ends
        // at a place: counting the entry partly scrolled by as the first.
        count = stops.CountAt(offset);
        // From offset 35 (count 1.5) a forward turn starts from 1 and a backward one from 2.
        const double whole = std::round(count);
        if (std::abs(count - whole) < Tolerance)
            count = whole;
        else
            count = forward ? std::floor(count) : std::ceil(count);
    }
    count += entries;
    double target = stops.OffsetAt(count);
    const double limit = stops.Limit(offset, forward);
    // Forward from 35 with 3 entries, the target is count 4 (offset 100), but the limit 50 cuts it
    // to count 2.
    if (forward ? target > limit : target < limit) {
        target = limit;
        count = stops.CountAt(limit);
    }
    // A part of a notch that is not yet past where the list is waits for the next.
    target = forward ? std::max(target, static_cast<double>(offset)) : std::min(target, static_cast<double>(offset));
    // The goal keeps the fraction, so four quarter-notches add up to exactly one entry.
    goal_ = count;
    if (target < low || target > high) {
        target = std::clamp(target, static_cast<double>(low), static_cast<double>(high));
        // A clamped target no longer matches the goal, so the next turn starts from the offset.
        goal_.reset();
    }
    // placed_ lets the next call recognise that nothing else moved the list.
    placed_ = static_cast<int>(std::lround(target));
    return placed_;
}

} // namespace glimworth
