#pragma once

namespace glimworth {

// The range and position of the progress window's bar, kept in single
// precision as the callers' fractional steps add up. The minimum is 0.
class ProgressRange {
public:
    // A maximum that is not above 0 is refused; a position beyond the new
    // maximum moves down to it.
    void SetProgressMax(double max);
    // Sets the position (add false) or moves it by value (add true). A
    // position outside 0..maximum is refused and the bar stays as it was.
    void UpdateProgress(double value, bool add);

    float Max() const { return max_; }
    float Position() const { return position_; }
    // Position / maximum, 0..1.
    float Fraction() const { return position_ / max_; }

private:
    float max_ = 100;
    float position_ = 0;
};

} // namespace glimworth
