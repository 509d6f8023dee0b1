#include "glimworth/canvas/tools/flood_fill.h"

#include <array>
#include <memory>
#include <vector>

#include "glimworth/canvas/tools/pixel_plotting.h"

namespace glimworth {

namespace {
constexpr int Side = PixelSlab::Side;

// A run of region cells on one row, found and not yet looked above and below.
struct Span {
    int Left;
    int Right;
    int Y;
};

class RegionFinder {
public:
    RegionFinder(const PixelSlab& image, int maxX, int maxY, int x, int y)
        : image_(image), maxX_(maxX), maxY_(maxY),
          colour_(image.at(x, y, PixelSlab::ColourPlane)), transparency_(image.at(x, y, PixelSlab::TransparencyPlane))
    {
        inRegion_.fill(false);
        AddSpanThrough(x, y);
        while (!pending_.empty()) {
            const Span span = pending_.back();
            pending_.pop_back();
            for (int row : {span.Y - 1, span.Y + 1})
                if (row >= 0 && row <= maxY_)
                    for (int cx = span.Left; cx <= span.Right; ++cx)
                        if (Joins(cx, row))
                            cx = AddSpanThrough(cx, row);
        }
    }

    bool Contains(int x, int y) const { return inRegion_[static_cast<std::size_t>(y * Side + x)]; }

private:
    bool Joins(int x, int y) const
    {
        return !Contains(x, y) && image_.at(x, y, PixelSlab::ColourPlane) == colour_ &&
               image_.at(x, y, PixelSlab::TransparencyPlane) == transparency_;
    }

    // Marks the whole run of joining cells on row y through column x; returns its right end.
    int AddSpanThrough(int x, int y)
    {
        int left = x;
        while (left > 0 && Joins(left - 1, y))
            --left;
        int right = x;
        while (right < maxX_ && Joins(right + 1, y))
            ++right;
        for (int cx = left; cx <= right; ++cx)
            inRegion_[static_cast<std::size_t>(y * Side + cx)] = true;
        pending_.push_back({left, right, y});
        return right;
    }

    const PixelSlab& image_;
    const int maxX_;
    const int maxY_;
    const int32_t colour_;
    const int32_t transparency_;
    std::array<bool, Side * Side> inRegion_;
    std::vector<Span> pending_;
};
} // namespace

void FillArea(IconDocument& document, int x, int y, int32_t color, int32_t transparency)
{
    if (!IsImageCell(document, x, y))
        return;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // The region is found in full before any cell changes, so a fill in a
    // colour that still matches cannot run away.
    const auto region = std::make_unique<RegionFinder>(
        document.IconPixels[static_cast<std::size_t>(document.CurrentIcon)], info.MaxX, info.MaxY, x, y);
    for (int cy = 0; cy <= info.MaxY; ++cy)
        for (int cx = 0; cx <= info.MaxX; ++cx)
            if (region->Contains(cx, cy))
                PlotPixel(document, cx, cy, color, transparency);
}

} // namespace glimworth
