#pragma once
#include <cstdint>
#include <vector>

#include "glimworth/services/special_colors.h"

namespace glimworth {

// A hidden picture to work on: a grid of RGB values (red in the low byte)
// over a background colour. Reading outside gives -1 ("no pixel"), writing
// outside is ignored, so samplers and rotations need no bounds checks of
// their own. Each operation creates the surfaces it needs for its run.
class WorkSurface {
public:
    static constexpr int32_t NoPixel = -1;

    WorkSurface(int width, int height, int32_t background = White);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int32_t Background() const { return background_; }

    // Every pixel becomes the background colour, which the surface keeps.
    void Clear(int32_t background);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int32_t Point(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : NoPixel; }
    void PSet(int x, int y, int32_t color)
    {
        if (Contains(x, y))
            pixels_[Index(x, y)] = color;
    }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_;
    int height_;
    int32_t background_;
    std::vector<int32_t> pixels_;
};

} // namespace glimworth
