/*
 * Chooses a PNG colour type for an image of four-byte pixels and lays out its samples.
 * PrepareForPng first collects up to 256 distinct pixel values; with such a table it tries grey,
 * which needs every visible entry grey and every alpha 0 or 255, and otherwise builds a palette.
 * With more distinct values it falls back to truecolour, with or without an alpha channel.
 * Transparency becomes a tRNS key colour where a free one exists, or palette alphas in palette
 * mode; rows holds one pixel's samples after another, and rowBytes is set last from bytesPerPixel.
 */
#include "glimworth/imaging/png_color_analysis.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace glimworth {

namespace {

// The most a PNG palette holds; past it, grey and palette modes are not tried.
constexpr std::size_t MaxPaletteEntries = 256;

uint8_t Blue(uint32_t v) { return static_cast<uint8_t>(v); }
uint8_t Green(uint32_t v) { return static_cast<uint8_t>(v >> 8); }
uint8_t Red(uint32_t v) { return static_cast<uint8_t>(v >> 16); }
uint8_t AlphaOf(uint32_t v) { return static_cast<uint8_t>(v >> 24); }

class PixelSource {
public:
    PixelSource(const uint8_t* pixels, int width, int height) : pixels_(pixels), count_(std::size_t(width) * height) {}
    [[nodiscard]] std::size_t Count() const { return count_; }
    // The pixel as one value: blue in the low byte, alpha in the high one.
    [[nodiscard]] uint32_t operator[](std::size_t i) const
    {
        uint32_t value;
        // memcpy reads the four bytes without needing the buffer to be aligned; on a little-endian
        // host byte 0 becomes the low byte.
        std::memcpy(&value, pixels_ + i * 4, 4);
        return value;
    }

private:
    const uint8_t* pixels_;
    std::size_t count_;
};

// Distinct pixel values in ascending order of their signed value, or nothing
// once a 257th appears.
std::optional<std::vector<uint32_t>> DistinctValues(const PixelSource& source)
{
    std::vector<uint32_t> table;
    // Ordered as signed values, so pixels with the top alpha bit set sort first: opaque black
    // 0xFF000000 comes before fully transparent 0. PaletteImage searches with the same order.
    auto less = [](uint32_t a, uint32_t b) { return static_cast<int32_t>(a) < static_cast<int32_t>(b); };
    std::optional<uint32_t> last;
    for (std::size_t i = 0; i < source.Count(); ++i) {
        const uint32_t value = source[i];
        // Runs of equal neighbouring pixels skip the search.
        if (last == value)
            continue;
        last = value;
        const auto at = std::lower_bound(table.begin(), table.end(), value, less);
        if (at != table.end() && *at == value)
            continue;
        if (table.size() == MaxPaletteEntries)
            return std::nullopt;
        table.insert(at, value);
    }
    return table;
}

// A grey level no visible entry uses: 0 when free, else the first free one
// from 1 to entries - 1.
std::optional<uint8_t> FreeGreyLevel(const std::vector<uint32_t>& table, const std::vector<uint8_t>& alphas)
{
    // Grey levels are read from blue, which equals red and green in every visible entry GreyImage
    // accepts; transparent entries are ignored.
    std::array<bool, 256> used{};
    for (std::size_t i = 0; i < table.size(); ++i)
        if (alphas[i] != 0)
            used[Blue(table[i])] = true;
    if (!used[0])
        return uint8_t{0};
    // Searching below table.size() is enough when an entry is transparent: at most size minus 1
    // levels are visible, 0 among them, so one of 1 to size minus 1 is free.
    for (std::size_t level = 1; level < table.size(); ++level)
        if (!used[level])
            return static_cast<uint8_t>(level);
    return std::nullopt;
}

std::optional<PreparedImage> GreyImage(const PixelSource& source, const std::vector<uint32_t>& table, const std::vector<uint8_t>& alphas, bool alpha)
{
    bool anyTransparent = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (alphas[i] != 0 && !(Red(table[i]) == Green(table[i]) && Green(table[i]) == Blue(table[i])))
            return std::nullopt;
        if (alphas[i] != 255 && alphas[i] != 0)
            return std::nullopt; // a half-transparent pixel needs a palette or RGBA
        anyTransparent |= alphas[i] == 0;
    }
    // A key is sought only when alpha counts; without alpha every entry is opaque.
    const std::optional<uint8_t> key = alpha ? FreeGreyLevel(table, alphas) : std::nullopt;
    if (anyTransparent && !key)
        return std::nullopt;
    PreparedImage image;
    image.colorType = 0;
    image.rows.resize(source.Count());
    for (std::size_t i = 0; i < source.Count(); ++i) {
        const uint32_t value = source[i];
        // Every transparent pixel becomes the key level whatever its colour; other pixels keep
        // their grey level.
        image.rows[i] = key && AlphaOf(value) == 0 ? *key : Blue(value);
    }
    if (key)
        image.transparency = {0, *key};
    return image;
}

PreparedImage PaletteImage(const PixelSource& source, const std::vector<uint32_t>& table, const std::vector<uint8_t>& alphas)
{
    // Entries with transparency first (so tRNS stays short), in table order,
    // then the opaque ones in reverse table order. Without transparent
    // entries the palette is the table as it stands.
    std::vector<std::size_t> order;
    // For entries A opaque, B alpha 0, C opaque and D alpha 128, the order is B, D, C, A and tRNS
    // holds 0 and 128.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (alphas[i] != 255)
            order.push_back(i);
    const std::size_t transparentCount = order.size();
    if (transparentCount == 0)
        for (std::size_t i = 0; i < table.size(); ++i)
            order.push_back(i);
    else
        for (std::size_t i = table.size(); i-- > 0;)
            if (alphas[i] == 255)
                order.push_back(i);
    std::vector<uint8_t> indexOfEntry(table.size());
    PreparedImage image;
    image.colorType = 3;
    for (std::size_t p = 0; p < order.size(); ++p) {
        const std::size_t entry = order[p];
        indexOfEntry[entry] = static_cast<uint8_t>(p);
        const uint32_t value = table[entry];
        const bool clear = alphas[entry] == 0;
        // Fully transparent entries are stored as black whatever their colour.
        image.palette.insert(image.palette.end(), {clear ? uint8_t{0} : Red(value), clear ? uint8_t{0} : Green(value), clear ? uint8_t{0} : Blue(value)});
        if (p < transparentCount)
            image.transparency.push_back(alphas[entry]);
    }
    image.rows.resize(source.Count());
    auto less = [](uint32_t a, uint32_t b) { return static_cast<int32_t>(a) < static_cast<int32_t>(b); };
    for (std::size_t i = 0; i < source.Count(); ++i) {
        // Every pixel is in the table, so lower_bound lands on its own entry.
        const auto at = std::lower_bound(table.begin(), table.end(), source[i], less);
        image.rows[i] = indexOfEntry[static_cast<std::size_t>(at - table.begin())];
    }
    return image;
}

// A key level for one channel of the opaque pixels, when that channel leaves
// a value unused; channels are tried blue, green, red.
std::optional<uint8_t> FreeKeyColour(const PixelSource& source)
{
    // Any channel lacking a value will do: the key has that value in all three channels, so no
    // visible pixel can equal it.
    for (int shift : {0, 8, 16}) {
        std::array<bool, 256> seen{};
        for (std::size_t i = 0; i < source.Count(); ++i)
            if (AlphaOf(source[i]) != 0)
                seen[(source[i] >> shift) & 255] = true;
        for (int v = 0; v < 256; ++v)
            if (!seen[v])
                return static_cast<uint8_t>(v);
    }
    return std::nullopt;
}

PreparedImage TruecolourImage(const PixelSource& source, bool alpha)
{
    bool needsAlphaChannel = false;
    if (alpha)
        for (std::size_t i = 0; i < source.Count() && !needsAlphaChannel; ++i) {
            const uint32_t value = source[i];
            // An alpha channel is needed for partial alpha, or for a transparent pixel whose
            // colour bytes are not all zero.
            needsAlphaChannel = (AlphaOf(value) != 0 && AlphaOf(value) != 255) || (AlphaOf(value) == 0 && value != 0);
        }
    const std::optional<uint8_t> key = alpha && !needsAlphaChannel ? FreeKeyColour(source) : std::nullopt;
    PreparedImage image;
    // Without alpha the result is plain RGB; with alpha but no usable key it is RGBA.
    const bool rgba = alpha && !key;
    const uint8_t level = key.value_or(0);
    image.colorType = rgba ? 6 : 2;
    image.bytesPerPixel = rgba ? 4 : 3;
    image.rows.reserve(source.Count() * image.bytesPerPixel);
    for (std::size_t i = 0; i < source.Count(); ++i) {
        const uint32_t value = source[i];
        if (rgba)
            image.rows.insert(image.rows.end(), {Red(value), Green(value), Blue(value), AlphaOf(value)});
        else if (key && AlphaOf(value) == 0)
            image.rows.insert(image.rows.end(), {level, level, level});
        else
            image.rows.insert(image.rows.end(), {Red(value), Green(value), Blue(value)});
    }
    if (key)
        image.transparency = {0, level, 0, level, 0, level};
    return image;
}

} // namespace

PreparedImage PrepareForPng(const uint8_t* pixels, int width, int height, bool alpha)
{
    const PixelSource source(pixels, width, height);
    PreparedImage image;
    if (const auto table = DistinctValues(source)) {
        // Without alpha every entry counts as opaque, so the pixels' alpha bytes are ignored.
        std::vector<uint8_t> alphas(table->size(), 255);
        if (alpha)
            for (std::size_t i = 0; i < table->size(); ++i)
                alphas[i] = AlphaOf((*table)[i]);
        auto grey = GreyImage(source, *table, alphas, alpha);
        image = grey ? std::move(*grey) : PaletteImage(source, *table, alphas);
    } else {
        image = TruecolourImage(source, alpha);
    }
    image.rowBytes = std::size_t(width) * image.bytesPerPixel;
    return image;
}

} // namespace glimworth
