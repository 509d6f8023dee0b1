#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// A stack of snapshots of the current image kept newest first: level 0 is the
// newest, a push onto a full stack drops the oldest. A snapshot holds the
// image's rectangle only (both planes), and its buffer is made the first time
// its slot is used and reused ever after, so a push or pop allocates nothing
// once the stack has been full, and an unused stack costs nothing.
class SnapshotStack {
public:
    static constexpr int Capacity = 20;

    // Index of the oldest kept snapshot: count - 1, -1 when empty.
    int16_t Level() const { return static_cast<int16_t>(count_ - 1); }
    bool Empty() const { return count_ == 0; }

    // Copies columns 0..maxX and rows 0..maxY of image as the newest snapshot.
    void Push(const PixelSlab& image, int maxX, int maxY);
    // Copies the newest snapshot into image's rectangle 0..maxX x 0..maxY (the
    // overlap, should the sizes differ) and takes it off; the others move
    // down. Empty: returns false and leaves image alone.
    bool Pop(PixelSlab& image, int maxX, int maxY);
    // The newest snapshot, sized to the image it was taken of. Not empty.
    const PixelBuffer& Newest() const { return *slots_[static_cast<std::size_t>(head_)]; }
    void Clear() { count_ = 0; }

private:
    std::array<std::unique_ptr<PixelBuffer>, Capacity> slots_;
    int head_ = 0;  // slot of the newest snapshot
    int count_ = 0;
};

// Undo and repeat history of the current image.
struct UndoStack {
    SnapshotStack Undo;
    SnapshotStack Repeat;

    void Clear()
    {
        Undo.Clear();
        Repeat.Clear();
    }
};

} // namespace glimworth
