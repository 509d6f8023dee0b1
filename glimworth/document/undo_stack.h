#pragma once
#include <array>
#include <cstdint>

#include "glimworth/document/pixel_slab.h"

namespace glimworth {

// A stack of whole-image snapshots kept newest first: level 0 is the newest, a
// new snapshot pushes the others up and the oldest beyond Capacity is dropped.
class SnapshotStack {
public:
    static constexpr int Capacity = 20;

    // Index of the oldest kept snapshot: count - 1, -1 when empty.
    int16_t Level() const { return level_; }
    bool Empty() const { return level_ < 0; }

    void Push(const PixelSlab& snapshot);
    // Takes the newest snapshot off; the others move down. Empty: returns false.
    bool Pop(PixelSlab& snapshot);
    const PixelSlab& Newest() const { return slabs_[0]; }
    void Clear() { level_ = -1; }

private:
    std::array<PixelSlab, Capacity> slabs_;
    int16_t level_ = -1;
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
