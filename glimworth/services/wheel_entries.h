#pragma once
#include <optional>
#include <vector>

namespace glimworth {

// Where a list's entries lie along it, in pixels: Edges[0] is the list's
// start and Edges[i + 1] the end of entry i. Past the last edge the list goes
// on in entries of the last one's size, so {0, size} describes equal entries.
using EntryEdges = std::vector<int>;

// The places a wheel turn may leave a list at: every entry's start, and
// within an entry longer than the view its next parts, a view apart, the last
// of them showing the entry's end at the view's end. Counted from the list's
// start, a fraction for the part of the gap between two places.
class WheelStops {
public:
    WheelStops(const EntryEdges& edges, int view);

    // Nothing moves on a list whose first and last entries have no size.
    [[nodiscard]] bool Movable() const;
    [[nodiscard]] double CountAt(double offset) const;
    [[nodiscard]] double OffsetAt(double count) const;
    // How far a turn from offset may go toward the list's end (forward) or
    // start: at most a view, so that nothing goes by unseen, and never past
    // a place within or at the start of an entry longer than the view, so
    // that such an entry shows from its start to its end.
    [[nodiscard]] double Limit(double offset, bool forward) const;

private:
    struct Stop {
        double Offset;
        bool Holds; // a place of an entry longer than the view: a turn ends there
    };
    double FirstGap() const;
    double LastGap() const;
    std::vector<Stop> stops_;
    int view_;
};

// Follows a list through the wheel's turns. A whole notch leaves it at a
// place of WheelStops; the exact position is kept between turns, so that
// parts of a notch add up without error, until the list is moved otherwise.
class WheelCourse {
public:
    // The offset, in pixels within low..high, that a turn of `entries`
    // entries (toward the start when negative) takes the list to from
    // `offset`.
    [[nodiscard]] int Turn(const EntryEdges& edges, int view, int offset, double entries, int low, int high);

private:
    std::optional<double> goal_; // in places from the list's start, where the last turn aimed
    int placed_ = 0;             // where the last turn left the list
};

} // namespace glimworth
