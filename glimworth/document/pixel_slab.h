#pragma once
#include <cstdint>
#include <vector>

namespace glimworth {

// One image's storage: a full 256 x 256 grid of two planes, whatever the image's
// size. Plane 0 is the colour (RGB or a special colour), plane 1 the
// transparency 255 - alpha (0 = opaque). Rows run top-down.
class PixelSlab {
public:
    static constexpr int Side = 256;
    static constexpr int ColourPlane = 0;
    static constexpr int TransparencyPlane = 1;

    PixelSlab() : cells_(Side * Side * 2, 0) {}

    int32_t& at(int x, int y, int plane) { return cells_[index(x, y, plane)]; }
    int32_t at(int x, int y, int plane) const { return cells_[index(x, y, plane)]; }

    // Sets every cell of one plane.
    void fillPlane(int plane, int32_t value);
    // Sets columns 0..maxX of rows 0..maxY in both planes; nothing when
    // either is below 0.
    void fillRect(int maxX, int maxY, int32_t colour, int32_t transparency);

    bool operator==(const PixelSlab&) const = default;

private:
    static constexpr std::size_t index(int x, int y, int plane)
    {
        return (static_cast<std::size_t>(plane) * Side + static_cast<std::size_t>(y)) * Side + static_cast<std::size_t>(x);
    }
    std::vector<int32_t> cells_;
};

} // namespace glimworth
