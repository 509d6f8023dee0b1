#include "glimworth/document/resampling/find_color.h"

#include <limits>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;

// The search directions in the order that decides between equally near cells.
enum Direction { Right, Down, Left, Up, DirectionCount };

// An ordinary cell found from some cell: nearer wins, then the earlier
// direction, so one comparison of keys picks the answer.
struct Candidate {
    int Key = std::numeric_limits<int>::max();
    int32_t Color = RGB(255, 255, 255);

    static Candidate At(int distance, Direction direction, int32_t color)
    {
        return {distance * DirectionCount + direction, color};
    }
    void Keep(const Candidate& other)
    {
        if (other.Key < Key)
            *this = other;
    }
};

// Walks from (x, y) in one direction to the first ordinary cell.
Candidate Search(const PixelBuffer& buffer, int x, int y, Direction direction)
{
    const int dx = direction == Right ? 1 : direction == Left ? -1 : 0;
    const int dy = direction == Down ? 1 : direction == Up ? -1 : 0;
    for (int distance = 1;; ++distance) {
        x += dx;
        y += dy;
        if (x < 0 || y < 0 || x > buffer.MaxX() || y > buffer.MaxY())
            return {};
        const int32_t color = buffer.at(x, y, ColourPlane);
        if (!IsSpecialColor(color))
            return Candidate::At(distance, direction, color);
    }
}

// One line of cells walked against `direction`, so that each cell learns the
// nearest ordinary cell that lies in `direction` from it. `cell(i)` is the
// candidate slot of the line's cell i, `color(i)` its colour.
template <typename Slot, typename Color>
void SweepLine(int count, Direction direction, Slot cell, Color color)
{
    const bool towardEnd = direction == Right || direction == Down;
    int distance = 0; // 0: no ordinary cell passed yet
    int32_t passed = 0;
    for (int n = 0; n < count; ++n) {
        const int i = towardEnd ? count - 1 - n : n;
        if (distance > 0)
            cell(i).Keep(Candidate::At(distance, direction, passed));
        const int32_t own = color(i);
        if (!IsSpecialColor(own)) {
            passed = own;
            distance = 0;
        }
        if (distance > 0 || !IsSpecialColor(own))
            ++distance;
    }
}

} // namespace

int32_t FindColor(const PixelBuffer& buffer, int x, int y)
{
    Candidate nearest;
    for (Direction direction : {Right, Down, Left, Up})
        nearest.Keep(Search(buffer, x, y, direction));
    return nearest.Color;
}

std::vector<int32_t> FindColors(const PixelBuffer& buffer)
{
    const int width = buffer.MaxX() + 1;
    const int height = buffer.MaxY() + 1;
    std::vector<Candidate> nearest(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto slot = [&](int x, int y) -> Candidate& {
        return nearest[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)];
    };
    for (int y = 0; y < height; ++y)
        for (Direction direction : {Right, Left})
            SweepLine(width, direction, [&](int x) -> Candidate& { return slot(x, y); },
                      [&](int x) { return buffer.at(x, y, ColourPlane); });
    for (int x = 0; x < width; ++x)
        for (Direction direction : {Down, Up})
            SweepLine(height, direction, [&](int y) -> Candidate& { return slot(x, y); },
                      [&](int y) { return buffer.at(x, y, ColourPlane); });
    std::vector<int32_t> colors;
    colors.reserve(nearest.size());
    for (const Candidate& candidate : nearest)
        colors.push_back(candidate.Color);
    return colors;
}

} // namespace glimworth
