/*
 * Helpers for colour values with red in the low byte: inversion, weighted blending, and reduction
 * to black-and-white or to a fixed 16-colour palette. GetNearest16Color quantises each channel
 * with QuantizeLevel, then rewrites level mixes that the palette lacks.
 */
#include "glimworth/services/colour_procedures.h"

#include <algorithm>
#include <array>

#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

// Special colours are inverted through their three low bytes, like any other value.
int32_t InvertColor(int32_t color) { return RGB(255 - GetRed(color), 255 - GetGreen(color), 255 - GetBlue(color)); }

int32_t ClampBlendWeight(int32_t weight)
{
    weight = std::clamp(weight, 0, 255);
    return weight == 1 ? 0 : weight;
}

int32_t BlendColors(int32_t color1, int32_t color2, int32_t weight)
{
    if (color2 == TransparentColor || color2 == InverseColor)
        return 0;
    const double share = ClampBlendWeight(weight) / 255.0;
    const auto blend = [share](int channel1, int channel2) {
        // Example: channels 200 and 100 at weight 51 give a share of 0.2, so 200 - 20 = 180.
        return channel1 - RoundHalfEvenToInt((channel1 - channel2) * share);
    };
    return RGB(blend(GetRed(color1), GetRed(color2)), blend(GetGreen(color1), GetGreen(color2)),
               blend(GetBlue(color1), GetBlue(color2)));
}

int16_t QuantizeLevel(int32_t value)
{
    if (value >= 192)
        return 255;
    return value >= 81 ? 128 : 0;
}

int32_t GetMonoColor(int32_t color)
{
    // Example: 128 + 128 + 127 = 383 gives white, and 382 gives black.
    return GetRed(color) + GetGreen(color) + GetBlue(color) >= 383 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

int32_t GetNearest16Color(int32_t color)
{
    const int red = GetRed(color);
    const int green = GetGreen(color);
    const int blue = GetBlue(color);
    // Colours whose channels all lie within 129..223, such as 150,200,180, become silver before
    // quantising.
    const auto inSilverRange = [](int channel) { return channel >= 129 && channel <= 223; };
    if (inSilverRange(red) && inSilverRange(green) && inSilverRange(blue))
        return RGB(192, 192, 192);

    std::array<int, 3> level{QuantizeLevel(red), QuantizeLevel(green), QuantizeLevel(blue)};
    // One channel of each level: the two lit channels go to full strength.
    auto sorted = level;
    std::sort(sorted.begin(), sorted.end());
    // Example: levels 255,0,128 become 255,0,255.
    if (sorted == std::array<int, 3>{0, 128, 255})
        for (int& channel : level)
            channel = channel == 0 ? 0 : 255;

    // Mixes of half and full strength that the palette does not hold.
    struct Fix {
        std::array<int, 3> From;
        std::array<int, 3> To;
    };
    static constexpr std::array<Fix, 6> fixes{{
        {{128, 255, 255}, {0, 255, 255}},
        {{255, 128, 128}, {128, 128, 128}},
        {{255, 128, 255}, {255, 0, 255}},
        {{128, 255, 128}, {128, 128, 128}},
        {{255, 255, 128}, {255, 255, 0}},
        {{128, 128, 255}, {128, 128, 128}},
    }};
    // No To entry equals any From entry, so at most one rewrite applies whatever the order.
    for (const Fix& fix : fixes)
        if (level == fix.From)
            level = fix.To;
    return RGB(level[0], level[1], level[2]);
}

} // namespace glimworth
