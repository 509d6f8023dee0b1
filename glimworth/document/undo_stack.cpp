/*
 * Keeps undo snapshots in a fixed ring of 20 buffers made on first use, with head_ marking the
 * newest and count_ how many are valid.
 */
#include "glimworth/document/undo_stack.h"

#include <algorithm>

#include "glimworth/document/slab_copy.h"

namespace glimworth {

void SnapshotStack::Push(const PixelSlab& image, int maxX, int maxY)
{
    head_ = (head_ + 1) % Capacity; // on a full stack this is the oldest snapshot's slot
    std::unique_ptr<PixelBuffer>& slot = slots_[static_cast<std::size_t>(head_)];
    if (!slot)
        slot = std::make_unique<PixelBuffer>();
    CopySlabToBuffer(image, maxX, maxY, *slot);
    count_ = std::min(count_ + 1, Capacity);
}

bool SnapshotStack::Pop(PixelSlab& image, int maxX, int maxY)
{
    if (Empty())
        return false;
    CopyBufferToSlab(*slots_[static_cast<std::size_t>(head_)], image, maxX, maxY);
    // Adding Capacity - 1 keeps the operand positive: head 0 steps back to slot 19.
    head_ = (head_ + Capacity - 1) % Capacity;
    --count_;
    return true;
}

} // namespace glimworth
