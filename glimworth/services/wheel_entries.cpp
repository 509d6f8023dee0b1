#include "glimworth/services/wheel_entries.h"

#include <algorithm>
#include <cstddef>

namespace glimworth {

namespace {
double FirstSize(const EntryEdges& edges) { return edges[1] - edges[0]; }
double LastSize(const EntryEdges& edges) { return edges.back() - edges[edges.size() - 2]; }

// The position counted in entries from the list's start, a fraction for the
// part of the entry it falls in.
double EntryCount(const EntryEdges& edges, double position)
{
    const std::size_t last = edges.size() - 1;
    if (position >= edges[last])
        return static_cast<double>(last) + (position - edges[last]) / LastSize(edges);
    if (position < edges[1])
        return (position - edges[0]) / FirstSize(edges);
    const auto i = static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), position) - edges.begin() - 1);
    return static_cast<double>(i) + (position - edges[i]) / (edges[i + 1] - edges[i]);
}

double PositionAt(const EntryEdges& edges, double count)
{
    const std::size_t last = edges.size() - 1;
    if (count >= static_cast<double>(last))
        return edges[last] + (count - static_cast<double>(last)) * LastSize(edges);
    if (count < 1)
        return edges[0] + count * FirstSize(edges);
    const auto i = static_cast<std::size_t>(count);
    return edges[i] + (count - static_cast<double>(i)) * (edges[i + 1] - edges[i]);
}
} // namespace

double MoveByEntries(const EntryEdges& edges, double position, double entries)
{
    if (edges.size() < 2 || FirstSize(edges) <= 0 || LastSize(edges) <= 0)
        return position;
    return PositionAt(edges, EntryCount(edges, position) + entries);
}

} // namespace glimworth
