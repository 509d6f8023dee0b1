#pragma once
#include <cstdint>
#include <vector>

namespace glimworth {

// A two-plane pixel buffer of any size up to 256 x 256, indexed (x, y, plane)
// like an image slab. Used for the floating selection and effect work.
class PixelBuffer {
public:
    PixelBuffer() { Resize(0, 0); }
    PixelBuffer(int maxX, int maxY) { Resize(maxX, maxY); }

    // Reallocates to columns 0..maxX and rows 0..maxY, all cells 0.
    void Resize(int maxX, int maxY);
    // Takes the size without clearing: the cells' values are left unspecified,
    // and the memory is reused whenever it is large enough.
    void Reshape(int maxX, int maxY);

    int MaxX() const { return maxX_; }
    int MaxY() const { return maxY_; }
    bool Empty() const { return cells_.empty(); }

    int32_t& at(int x, int y, int plane) { return cells_[index(x, y, plane)]; }
    int32_t at(int x, int y, int plane) const { return cells_[index(x, y, plane)]; }

    bool operator==(const PixelBuffer&) const = default;

private:
    std::size_t index(int x, int y, int plane) const
    {
        const auto width = static_cast<std::size_t>(maxX_) + 1;
        const auto height = static_cast<std::size_t>(maxY_) + 1;
        return (static_cast<std::size_t>(plane) * height + static_cast<std::size_t>(y)) * width + static_cast<std::size_t>(x);
    }
    int maxX_ = 0;
    int maxY_ = 0;
    std::vector<int32_t> cells_;
};

// The floating selection and the work buffer of effects and imports.
struct Selection {
    PixelBuffer SelPixels;   // planes as in the document; cells may hold EmptyColor
    int16_t SelMaxX = 0;     // last column of SelPixels
    int16_t SelMaxY = 0;     // last row
    int16_t SelLeft = 0;     // top-left cell on the current image
    int16_t SelTop = 0;
    bool Selected = false;   // a floating selection exists
    bool SelOpaque = false;  // committed opaque rather than transparent
    PixelBuffer SelBackup;   // kept by the adjustments dialog, resize and rotate
    bool BatchMode = false;  // a wizard uses SelPixels as a private workspace

    // Sizes SelPixels and the bounds together, all cells 0.
    void ResizeBuffer(int16_t maxX, int16_t maxY);
};

} // namespace glimworth
