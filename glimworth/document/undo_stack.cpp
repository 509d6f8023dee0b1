#include "glimworth/document/undo_stack.h"

#include <algorithm>

namespace glimworth {

void SnapshotStack::Push(const PixelSlab& image, int maxX, int maxY)
{
    head_ = (head_ + 1) % Capacity; // on a full stack this is the oldest snapshot's slot
    std::unique_ptr<PixelBuffer>& slot = slots_[static_cast<std::size_t>(head_)];
    if (!slot)
        slot = std::make_unique<PixelBuffer>();
    slot->Reshape(maxX, maxY);
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= maxY; ++y)
            for (int x = 0; x <= maxX; ++x)
                slot->at(x, y, plane) = image.at(x, y, plane);
    count_ = std::min(count_ + 1, Capacity);
}

bool SnapshotStack::Pop(PixelSlab& image, int maxX, int maxY)
{
    if (Empty())
        return false;
    const PixelBuffer& snapshot = *slots_[static_cast<std::size_t>(head_)];
    const int lastX = std::min(maxX, snapshot.MaxX());
    const int lastY = std::min(maxY, snapshot.MaxY());
    for (int plane : {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane})
        for (int y = 0; y <= lastY; ++y)
            for (int x = 0; x <= lastX; ++x)
                image.at(x, y, plane) = snapshot.at(x, y, plane);
    head_ = (head_ + Capacity - 1) % Capacity;
    --count_;
    return true;
}

} // namespace glimworth
