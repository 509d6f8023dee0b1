#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "glimworth/services/special_colors.h"

namespace glimworth {

// Hands out memory that is zero already (calloc) and leaves elements made
// without a value as they are, so that a vector of zeros costs only the
// pages that are written: fresh memory from the system is zero without being
// touched.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (void* block = std::calloc(count, sizeof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, std::size_t) noexcept { std::free(block); }
    template <typename U>
    void construct(U* element) noexcept
    {
        ::new (static_cast<void*>(element)) U;
    }
    template <typename U, typename... Args>
    void construct(U* element, Args&&... args)
    {
        ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept
    {
        return true;
    }
};

// One image's storage: a full 256 x 256 grid of two planes, whatever the image's
// size. Plane 0 is the colour (RGB or a special colour), plane 1 the
// transparency 255 - alpha (0 = opaque). Rows run top-down. A new slab is all
// 0; its 512 KiB cost memory only where they are written, so a document of
// many small images holds little more than its pixels.
class PixelSlab {
public:
    static constexpr int Side = 256;
    static constexpr int ColourPlane = 0;
    static constexpr int TransparencyPlane = 1;

    PixelSlab() : cells_(Side * Side * 2) {}

    int32_t& at(int x, int y, int plane) { return cells_[index(x, y, plane)]; }
    int32_t at(int x, int y, int plane) const { return cells_[index(x, y, plane)]; }

    // Sets columns 0..maxX of rows 0..maxY in both planes; nothing when
    // either is below 0.
    void fillRect(int maxX, int maxY, int32_t colour, int32_t transparency);

    bool operator==(const PixelSlab&) const = default;

private:
    static constexpr std::size_t index(int x, int y, int plane)
    {
        return (static_cast<std::size_t>(plane) * Side + static_cast<std::size_t>(y)) * Side + static_cast<std::size_t>(x);
    }
    std::vector<int32_t, ZeroedAllocator<int32_t>> cells_;
};

// Whether a pixel shows nothing. It takes either of two forms: the colour
// TransparentColor (what the editor writes), or any colour under
// transparency 255 (what a picture with alpha brings, such as a PNG's black
// at alpha 0). A test of the colour alone misses the second form and takes
// that black for a colour of the picture.
constexpr bool IsFullyTransparent(int32_t color, int32_t transparency)
{
    return color == TransparentColor || transparency >= 255;
}

} // namespace glimworth
