#pragma once
#include <vector>

namespace glimworth {

// Where a list's entries lie along its scroll bar, in steps of the bar; an
// entry may end between two steps. Edges[0] is the list's start and
// Edges[i + 1] the end of entry i. Past the last edge the list goes on in
// entries of the last one's size, so {0, size} describes equal entries.
using EntryEdges = std::vector<double>;

// The bar position `entries` entries on from `position` (back toward the
// start when negative); a fraction of an entry moves that fraction of the
// entry it falls in. Nothing moves unless the first and last entries have a
// size.
[[nodiscard]] double MoveByEntries(const EntryEdges& edges, double position, double entries);

} // namespace glimworth
