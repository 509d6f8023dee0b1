/*
 * Keeps the progress bar's range and position. Each input is first narrowed by ToSingle, and a
 * value that is not finite or is too large for a float is dropped without changing anything.
 */
#include "glimworth/services/progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace glimworth {
namespace {

// The value as a finite single-precision number, if it has one.
std::optional<float> ToSingle(double value)
{
    // Checking the magnitude before the cast keeps the conversion defined, since a double beyond
    // float's range cannot be converted.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace

void ProgressRange::SetProgressMax(double max)
{
    const auto single = ToSingle(max);
    if (!single || *single <= 0)
        return;
    max_ = *single;
    // Lowering the maximum pulls the position down with it: position 80 with a new maximum of 50
    // becomes 50.
    position_ = std::min(position_, max_);
}

void ProgressRange::UpdateProgress(double value, bool add)
{
    const auto single = ToSingle(value);
    if (!single)
        return;
    const float position = add ? position_ + *single : *single;
    // A step past either end is dropped whole, not clamped: at 95 of 100, adding 10 leaves the
    // position at 95.
    if (position >= 0 && position <= max_)
        position_ = position;
}

} // namespace glimworth
