/*
 * Answers questions about a document's images: whether one, some or all of them are blank, and
 * whether they already stand in the standard icon order. The blank tests scan every cell of an
 * image's colour plane. StandardOrder builds a permutation of image indexes with a stable sort on
 * depth rank, then on height. IconsAreSorted compares that permutation with the identity.
 */
#include "glimworth/document/image_set_checks.h"

#include <algorithm>
#include <numeric>

#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {
constexpr int16_t SortedDepths[] = {1, 4, 8, 24, 32};

// Gives the position of depth in SortedDepths, or 5 (one past its end) for any other depth, so
// unknown depths rank after every known one.
int DepthRank(int16_t depth)
{
    const auto* found = std::find(std::begin(SortedDepths), std::end(SortedDepths), depth);
    return static_cast<int>(found - std::begin(SortedDepths));
}
} // namespace

bool IsBlankImage(const IconDocument& document, int index)
{
    const IconImageInfo& info = document.Info(index);
    // MaxX and MaxY are the last column and row, so both bounds are inclusive.
    for (int y = 0; y <= info.MaxY; ++y)
        for (int x = 0; x <= info.MaxX; ++x)
            if (document.Pixel(index, x, y, PixelSlab::ColourPlane) != TransparentColor)
                return false;
    return true;
}

bool BlankImages(const IconDocument& document)
{
    for (int image = 0; image <= document.LastIcon; ++image)
        if (IsBlankImage(document, image))
            return true;
    return false;
}

bool AllBlank(const IconDocument& document)
{
    // Without images the loop below would return true, so the empty case is answered here first.
    if (document.LastIcon < 0)
        return false;
    for (int image = 0; image <= document.LastIcon; ++image)
        if (!IsBlankImage(document, image))
            return false;
    return true;
}

std::vector<int> StandardOrder(const IconDocument& document)
{
    std::vector<int> order(static_cast<std::size_t>(document.ImageCount()));
    std::iota(order.begin(), order.end(), 0);
    // The comparator returns false for equal heights, so stable_sort keeps equal images in index
    // order. Example: images 0 (32-bit, 48 high), 1 (8-bit, 16) and 2 (8-bit, 32) give the order
    // 2, 1, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const IconImageInfo& first = document.Info(a);
        const IconImageInfo& second = document.Info(b);
        const int rankA = DepthRank(first.BitDepth);
        const int rankB = DepthRank(second.BitDepth);
        if (rankA != rankB)
            return rankA < rankB;
        // Depths outside the order keep their places among themselves.
        return rankA < static_cast<int>(std::size(SortedDepths)) && first.MaxY > second.MaxY;
    });
    return order;
}

bool IconsAreSorted(const IconDocument& document)
{
    const std::vector<int> order = StandardOrder(document);
    // The sort leaves every index in place exactly when the images are already in order.
    return std::is_sorted(order.begin(), order.end());
}

} // namespace glimworth
