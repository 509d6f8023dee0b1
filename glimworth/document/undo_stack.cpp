#include "glimworth/document/undo_stack.h"

#include <algorithm>
#include <utility>

namespace glimworth {

void SnapshotStack::Push(const PixelSlab& snapshot)
{
    // Rotate so the dropped (or unused) last slab is reused as the new level 0.
    std::rotate(slabs_.rbegin(), slabs_.rbegin() + 1, slabs_.rend());
    slabs_[0] = snapshot;
    level_ = static_cast<int16_t>(std::min(level_ + 1, Capacity - 1));
}

bool SnapshotStack::Pop(PixelSlab& snapshot)
{
    if (Empty())
        return false;
    snapshot = std::move(slabs_[0]);
    std::rotate(slabs_.begin(), slabs_.begin() + 1, slabs_.end());
    slabs_.back() = PixelSlab();
    --level_;
    return true;
}

} // namespace glimworth
