/*
 * Runs three filters over an eight-cell neighbourhood, reading and writing a buffer's colour and
 * transparency planes in place. ForEachFilteredCell fixes the range and visiting order.
 * NeighbourhoodColours and NeighbourhoodTransparency sum the eight cells with special colours
 * substituted, and MeanOfEight rounds a sum. Because each filter writes its result at once,
 * earlier results feed the cells visited later.
 */
#include "glimworth/canvas/effects/neighbourhood_filters.h"

#include <algorithm>
#include <array>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/resampling/find_color.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
constexpr int NeighbourhoodSize = 8;

// A step from the filtered cell to one member of its neighbourhood.
struct Offset {
    int Dx;
    int Dy;
};
// The 3 x 3 block without its lower-left corner (rows run top-down).
constexpr std::array<Offset, NeighbourhoodSize> Neighbourhood{
    {{-1, -1}, {-1, 0}, {0, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}, {1, -1}}};

template <typename Filter>
void ForEachFilteredCell(PixelBuffer& buffer, Filter filter)
{
    // Because x starts at 2 and stops at MaxX - 1, x - 1 and x + 1 stay in range. For MaxX = 15,
    // columns 2..14 are filtered.
    for (int x = 2; x <= buffer.MaxX() - 1; ++x)
        for (int y = 2; y <= buffer.MaxY() - 1; ++y)
            filter(x, y);
}

int32_t VisibleOrWhite(int32_t color) { return IsSpecialColor(color) ? White : color; }

struct ChannelSums {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

ChannelSums NeighbourhoodColours(const PixelBuffer& buffer, int x, int y)
{
    ChannelSums sums;
    for (const Offset& offset : Neighbourhood) {
        const int32_t color = VisibleOrWhite(buffer.at(x + offset.Dx, y + offset.Dy, ColourPlane));
        sums.Red += GetRed(color);
        sums.Green += GetGreen(color);
        sums.Blue += GetBlue(color);
    }
    return sums;
}

int NeighbourhoodTransparency(const PixelBuffer& buffer, int x, int y)
{
    int sum = 0;
    for (const Offset& offset : Neighbourhood) {
        const int cx = x + offset.Dx;
        const int cy = y + offset.Dy;
        // A special cell counts as fully transparent whatever its transparency plane holds.
        sum += IsSpecialColor(buffer.at(cx, cy, ColourPlane)) ? 255 : buffer.at(cx, cy, TransparencyPlane);
    }
    return sum;
}

// Halves round to even: a sum of 20 gives 2.5, which becomes 2, and 28 gives 3.5, which becomes 4.
int MeanOfEight(int sum) { return RoundHalfEvenToInt(sum / static_cast<double>(NeighbourhoodSize)); }

} // namespace

void BlurBuffer(PixelBuffer& buffer)
{
    ForEachFilteredCell(buffer, [&](int x, int y) {
        int32_t& color = buffer.at(x, y, ColourPlane);
        if (IsSpecialColor(color))
            return;
        const ChannelSums sums = NeighbourhoodColours(buffer, x, y);
        // For example, red values of 0, 0, 0, 0, 255, 255, 255, 255 sum to 1020, and 127.5 rounds
        // to 128.
        color = RGB(MeanOfEight(sums.Red), MeanOfEight(sums.Green), MeanOfEight(sums.Blue));
    });
}

void SharpenBuffer(PixelBuffer& buffer)
{
    ForEachFilteredCell(buffer, [&](int x, int y) {
        int32_t& color = buffer.at(x, y, ColourPlane);
        if (IsSpecialColor(color))
            return;
        const ChannelSums sums = NeighbourhoodColours(buffer, x, y);
        // Integer division truncates toward zero, as the weights ask.
        const auto sharpen = [](int own, int sum) { return std::clamp((24 * own - 2 * sum) / 8, 0, 255); };
        color = RGB(sharpen(GetRed(color), sums.Red), sharpen(GetGreen(color), sums.Green),
                    sharpen(GetBlue(color), sums.Blue));
    });
}

void SmoothAlphaBuffer(PixelBuffer& buffer)
{
    ForEachFilteredCell(buffer, [&](int x, int y) {
        int32_t& color = buffer.at(x, y, ColourPlane);
        // TransparentColor cells are still filtered; only these two markers are skipped.
        if (color == InverseColor || color == EmptyColor)
            return;
        const int mean = MeanOfEight(NeighbourhoodTransparency(buffer, x, y));
        // The mean reaches 255 only when all eight cells count as 255.
        if (mean >= 255) {
            color = TransparentColor;
            return;
        }
        if (color == TransparentColor)
            color = FindColor(buffer, x, y);
        buffer.at(x, y, TransparencyPlane) = mean;
    });
}

} // namespace glimworth
