#include "glimworth/document/colour_reduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/special_colors.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

constexpr int32_t White = RGB(255, 255, 255);


// Rounds to the nearest whole number, halves to the even one.

// The colour a cell stands for when palettes are counted.
int32_t CountedColor(int32_t value)
{
    if (value == TransparentColor)
        return 0;
    if (value == InverseColor)
        return White;
    return value & 0xFFFFFF;
}

// One flag per RGB value, to recognise colours already taken.
class ColourSet {
public:
    ColourSet() : bits_(1u << 18, 0) {}
    // True when the colour was not in the set yet.
    bool Insert(int32_t color)
    {
        uint64_t& word = bits_[static_cast<std::size_t>(color) >> 6];
        const uint64_t bit = uint64_t{1} << (color & 63);
        if (word & bit)
            return false;
        word |= bit;
        return true;
    }

private:
    std::vector<uint64_t> bits_;
};

// A channel on the counting grid of the given step. Step 1 keeps the channel
// as it is, so a first pass counts the colours exactly; coarser steps round to
// the grid and pull 256 down to 255.
int GridChannel(int channel, int step)
{
    if (step == 1)
        return channel;
    return std::max(0, RoundToInt(static_cast<double>(channel) / step) * step - 1);
}

void CountingPass(const PixelBuffer& buffer, int step, PaletteWork& work)
{
    ColourSet taken;
    work.Palette.clear();
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y) {
            const int32_t color = CountedColor(buffer.at(x, y, PixelSlab::ColourPlane));
            const int32_t counted = RGB(GridChannel(GetRed(color), step), GridChannel(GetGreen(color), step),
                                        GridChannel(GetBlue(color), step));
            if (taken.Insert(counted))
                work.Palette.push_back(counted);
        }
    work.PaletteLast = static_cast<int>(work.Palette.size()) - 1;
}

// The step of the next counting pass, 0 when counting must end. A rule that
// would repeat the same step (more than 10000 colours at step 8) doubles it
// instead, and after step 16 the merging takes whatever was counted.
int NextStep(int step, int paletteLast)
{
    int next = paletteLast > 20000 ? 16 : paletteLast > 10000 ? 8 : step * 2;
    if (next <= step)
        next = step * 2;
    return next > 16 ? 0 : next;
}

int32_t Average(int32_t color1, int32_t color2)
{
    return RGB((GetRed(color1) + GetRed(color2)) / 2, (GetGreen(color1) + GetGreen(color2)) / 2, (GetBlue(color1) + GetBlue(color2)) / 2);
}

// Merges near entries, each round with a wider threshold, until 254 remain.
void MergeTo254(PaletteWork& work)
{
    constexpr int Target = 253;
    std::vector<int32_t>& palette = work.Palette;
    for (int32_t threshold = 3;; threshold += 3) {
        const int roundLast = work.PaletteLast;
        for (int i = 0; i <= roundLast - 1; ++i) {
            for (int j = i + 1; j <= work.PaletteLast; ++j) {
                if (ColorDistance(palette[i], palette[j]) >= threshold)
                    continue;
                palette[i] = Average(palette[i], palette[j]);
                palette.erase(palette.begin() + j);
                if (--work.PaletteLast == Target)
                    return;
                // The entry that moved into place j waits for the next sweep.
            }
        }
    }
}

int ClampChannel(int value) { return std::clamp(value, 0, 255); }

} // namespace

void SetMonochromePalette(PaletteWork& work)
{
    work.Palette = {0, White};
    work.PaletteLast = 1;
}

void Set16ColorPalette(PaletteWork& work)
{
    work.Palette = {
        RGB(0, 0, 0),     RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
        RGB(255, 0, 0),   RGB(128, 0, 0),     RGB(255, 255, 0),   RGB(128, 128, 0),
        RGB(0, 255, 0),   RGB(0, 128, 0),     RGB(0, 255, 255),   RGB(0, 128, 128),
        RGB(0, 0, 255),   RGB(0, 0, 128),     RGB(255, 0, 255),   RGB(128, 0, 128),
    };
    work.PaletteLast = 15;
}

void BuildExactPalette(const PixelBuffer& buffer, PaletteWork& work)
{
    CountingPass(buffer, 1, work);
    if (work.ExactColorLast == -1)
        work.ExactColorLast = work.PaletteLast;
}

void Build256Palette(const PixelBuffer& buffer, PaletteWork& work)
{
    int step = 1;
    for (;;) {
        CountingPass(buffer, step, work);
        if (step == 1 && work.ExactColorLast == -1)
            work.ExactColorLast = work.PaletteLast;
        if (work.PaletteLast <= 2034)
            break;
        step = NextStep(step, work.PaletteLast);
        if (step == 0)
            break;
    }
    if (work.PaletteLast >= 254)
        MergeTo254(work);
}

void ReduceToPalette(PixelBuffer& buffer, const PaletteWork& work)
{
    if (work.PaletteLast < 0 || buffer.Empty())
        return;
    const int columns = buffer.MaxX() + 1;
    const int rows = buffer.MaxY() + 1;
    // The working copy into which errors are diffused: one cell per cell of
    // this buffer, whatever its size.
    std::vector<int32_t> working(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const auto cell = [columns](int x, int y) { return static_cast<std::size_t>(y) * columns + static_cast<std::size_t>(x); };
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            working[cell(x, y)] = buffer.at(x, y, PixelSlab::ColourPlane) & 0xFFFFFF;

    const auto diffuse = [&](int x, int y, int errorRed, int errorGreen, int errorBlue, double weight) {
        if (x < 0 || y < 0 || x >= columns || y >= rows)
            return;
        int32_t& value = working[cell(x, y)];
        value = RGB(ClampChannel(GetRed(value) + RoundToInt(errorRed * weight)),
                    ClampChannel(GetGreen(value) + RoundToInt(errorGreen * weight)),
                    ClampChannel(GetBlue(value) + RoundToInt(errorBlue * weight)));
    };

    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            int32_t& target = buffer.at(x, y, PixelSlab::ColourPlane);
            if (IsSpecialColor(target))
                continue;
            const int32_t value = working[cell(x, y)];
            int best = 0;
            int32_t bestDistance = ColorDistance(value, work.Palette[0]);
            for (int k = 1; k <= work.PaletteLast; ++k) {
                const int32_t distance = ColorDistance(value, work.Palette[static_cast<std::size_t>(k)]);
                if (distance < bestDistance) {
                    best = k;
                    bestDistance = distance;
                }
            }
            const int32_t chosen = work.Palette[static_cast<std::size_t>(best)];
            target = chosen;
            const int errorRed = GetRed(value) - GetRed(chosen);
            const int errorGreen = GetGreen(value) - GetGreen(chosen);
            const int errorBlue = GetBlue(value) - GetBlue(chosen);
            diffuse(x + 1, y, errorRed, errorGreen, errorBlue, 7.0 / 16);
            diffuse(x - 1, y + 1, errorRed, errorGreen, errorBlue, 3.0 / 16);
            diffuse(x, y + 1, errorRed, errorGreen, errorBlue, 5.0 / 16);
            diffuse(x + 1, y + 1, errorRed, errorGreen, errorBlue, 1.0 / 16);
        }
}

int32_t ColorDistance(int32_t color1, int32_t color2)
{
    return std::abs(GetRed(color1) - GetRed(color2)) + std::abs(GetGreen(color1) - GetGreen(color2)) +
           std::abs(GetBlue(color1) - GetBlue(color2));
}

} // namespace glimworth
