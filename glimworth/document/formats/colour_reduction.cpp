#include "glimworth/document/formats/colour_reduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/document/standard_palette.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {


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
    return std::max(0, RoundHalfEvenToInt(static_cast<double>(channel) / step) * step - 1);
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

// Palette entries as separate channels, so the many distance tests of the
// merging run over plain arrays.
struct Channels {
    std::vector<int> Red, Green, Blue;

    explicit Channels(const std::vector<int32_t>& palette, std::size_t count)
    {
        for (std::size_t k = 0; k < count; ++k) {
            Red.push_back(GetRed(palette[k]));
            Green.push_back(GetGreen(palette[k]));
            Blue.push_back(GetBlue(palette[k]));
        }
    }
    int Distance(std::size_t i, std::size_t j) const
    {
        return std::abs(Red[i] - Red[j]) + std::abs(Green[i] - Green[j]) + std::abs(Blue[i] - Blue[j]);
    }
    void Erase(std::size_t k)
    {
        for (std::vector<int>* channel : {&Red, &Green, &Blue})
            channel->erase(channel->begin() + static_cast<std::ptrdiff_t>(k));
    }
};

// Finds the palette entry nearest to a colour: the first entry in palette
// order among those at the smallest distance. Entries are kept in order of
// red, and the search walks outward from the colour's red until red alone
// is farther than the best entry found.
class NearestEntry {
public:
    NearestEntry(const std::vector<int32_t>& palette, std::size_t count)
    {
        for (std::size_t k = 0; k < count; ++k)
            byRed_.push_back({GetRed(palette[k]), GetGreen(palette[k]), GetBlue(palette[k]), k});
        std::sort(byRed_.begin(), byRed_.end(),
                  [](const Entry& a, const Entry& b) { return a.red != b.red ? a.red < b.red : a.index < b.index; });
    }

    std::size_t Find(int red, int green, int blue) const
    {
        int bestDistance = 3 * 255 + 1;
        std::size_t best = 0;
        const auto consider = [&](const Entry& entry) {
            const int distance = std::abs(entry.red - red) + std::abs(entry.green - green) + std::abs(entry.blue - blue);
            if (distance < bestDistance || (distance == bestDistance && entry.index < best)) {
                bestDistance = distance;
                best = entry.index;
            }
        };
        const auto start = std::lower_bound(byRed_.begin(), byRed_.end(), red,
                                            [](const Entry& entry, int value) { return entry.red < value; });
        for (auto up = start; up != byRed_.end() && up->red - red <= bestDistance; ++up)
            consider(*up);
        for (auto down = start; down != byRed_.begin() && red - (down - 1)->red <= bestDistance; --down)
            consider(*(down - 1));
        return best;
    }

private:
    struct Entry {
        int red, green, blue;
        std::size_t index;
    };
    std::vector<Entry> byRed_;
};

// The smallest distance between two entries: a sweep in order of red, which
// stops looking at an entry's followers once red alone reaches the best found.
int SmallestDistance(const Channels& entries)
{
    std::vector<std::array<int, 3>> sorted;
    for (std::size_t k = 0; k < entries.Red.size(); ++k)
        sorted.push_back({entries.Red[k], entries.Green[k], entries.Blue[k]});
    std::sort(sorted.begin(), sorted.end());
    int smallest = 3 * 255 + 1;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size() && sorted[j][0] - sorted[i][0] < smallest; ++j)
            smallest = std::min(smallest, sorted[j][0] - sorted[i][0] + std::abs(sorted[j][1] - sorted[i][1]) +
                                              std::abs(sorted[j][2] - sorted[i][2]));
    return smallest;
}

// Merges near entries, each round with a wider threshold, until 254 remain.
void MergeTo254(PaletteWork& work)
{
    constexpr int Target = 253;
    Channels entries(work.Palette, work.Palette.size());
    for (int threshold = 3;; threshold += 3) {
        // A round whose threshold is not above the smallest distance merges
        // nothing; go straight to the first one that will.
        const int smallest = SmallestDistance(entries);
        while (threshold <= smallest)
            threshold += 3;
        const int roundLast = work.PaletteLast;
        for (int i = 0; i <= roundLast - 1; ++i) {
            const auto a = static_cast<std::size_t>(i);
            for (int j = i + 1; j <= work.PaletteLast; ++j) {
                const auto b = static_cast<std::size_t>(j);
                if (entries.Distance(a, b) >= threshold)
                    continue;
                entries.Red[a] = (entries.Red[a] + entries.Red[b]) / 2;
                entries.Green[a] = (entries.Green[a] + entries.Green[b]) / 2;
                entries.Blue[a] = (entries.Blue[a] + entries.Blue[b]) / 2;
                entries.Erase(b);
                if (--work.PaletteLast == Target) {
                    work.Palette.clear();
                    for (std::size_t k = 0; k < entries.Red.size(); ++k)
                        work.Palette.push_back(RGB(entries.Red[k], entries.Green[k], entries.Blue[k]));
                    return;
                }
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
    work.Palette.assign(Standard16Colors.begin(), Standard16Colors.end());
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

    const NearestEntry nearest(work.Palette, static_cast<std::size_t>(work.PaletteLast) + 1);
    const auto diffuse = [&](int x, int y, int errorRed, int errorGreen, int errorBlue, double weight) {
        if (x < 0 || y < 0 || x >= columns || y >= rows)
            return;
        int32_t& value = working[cell(x, y)];
        value = RGB(ClampChannel(GetRed(value) + RoundHalfEvenToInt(errorRed * weight)),
                    ClampChannel(GetGreen(value) + RoundHalfEvenToInt(errorGreen * weight)),
                    ClampChannel(GetBlue(value) + RoundHalfEvenToInt(errorBlue * weight)));
    };

    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            int32_t& target = buffer.at(x, y, PixelSlab::ColourPlane);
            if (IsSpecialColor(target))
                continue;
            const int32_t value = working[cell(x, y)];
            const int32_t chosen = work.Palette[nearest.Find(GetRed(value), GetGreen(value), GetBlue(value))];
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
