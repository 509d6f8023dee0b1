/*
 * Rebuilds the adjusted image from its backup with up to four passes, each a per-cell transform
 * run through AdjustCells, which skips special colours, clamps results and reduces them to the
 * image's depth. Brightness and gamma apply a 256-entry curve through ApplyCurve. Contrast builds
 * its curve around the image's mean grey and rebalances overflowing channels. Saturation pushes
 * channels away from the cell's grey. Each pass reads the previous one's result, so the order in
 * ApplyAdjustments shapes the outcome.
 */
#include "glimworth/dialogs/adjustments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;

// A cell's four values as one adjustment reads and writes them: the colour
// channels and N, the transparency.
struct Values {
    int R;
    int G;
    int B;
    int N;
};

// A value for each of the 256 a channel can hold.
using Curve = std::array<int, 256>;

// Every stored value passes through here, so the curves and formulas may return values outside
// 0..255; curve lookups also use it to keep the index within the 256 entries.
int Clamp255(int value) { return std::clamp(value, 0, 255); }

// Runs `adjust` over every cell that holds a pixel, column by column, and
// stores its result held to 0..255 and within the depth.
template <typename Adjust>
void AdjustCells(PixelBuffer& buffer, int16_t bitDepth, Adjust adjust)
{
    // MaxX and MaxY are the last indices, both inclusive.
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y) {
            int32_t& color = buffer.at(x, y, ColourPlane);
            // The cell is skipped in both planes, so the callback never sees a special colour.
            if (IsSpecialColor(color))
                continue;
            int32_t& transparency = buffer.at(x, y, TransparencyPlane);
            const Values out = adjust(Values{GetRed(color), GetGreen(color), GetBlue(color), transparency});
            // Clamping comes before packing and depth reduction: brightness +250 on 100 gives 350,
            // stored as 255.
            int32_t adjusted = RGB(Clamp255(out.R), Clamp255(out.G), Clamp255(out.B));
            if (bitDepth == 1)
                adjusted = GetMonoColor(adjusted);
            else if (bitDepth == 4)
                adjusted = GetNearest16Color(adjusted);
            color = adjusted;
            transparency = Clamp255(out.N);
        }
}

// Brightness and gamma change each chosen value by one curve.
void ApplyCurve(PixelBuffer& buffer, int16_t bitDepth, AdjustChannel channel, const Curve& curve)
{
    const auto at = [&curve](int value) { return curve[static_cast<std::size_t>(Clamp255(value))]; };
    AdjustCells(buffer, bitDepth, [&](Values v) {
        switch (channel) {
        case AdjustChannel::All: return Values{at(v.R), at(v.G), at(v.B), v.N};
        case AdjustChannel::Red: return Values{at(v.R), v.G, v.B, v.N};
        case AdjustChannel::Green: return Values{v.R, at(v.G), v.B, v.N};
        case AdjustChannel::Blue: return Values{v.R, v.G, at(v.B), v.N};
        // Alpha leaves the switch; the return below is the one case that curves the transparency
        // and leaves the colours.
        case AdjustChannel::Alpha: break;
        }
        return Values{v.R, v.G, v.B, at(v.N)};
    });
}

// Contrast and saturation compute all three channels (from N alone for the
// transparency) and then keep only the chosen one.
Values KeepChosen(const Values& in, const Values& computed, AdjustChannel channel)
{
    switch (channel) {
    case AdjustChannel::All: return {computed.R, computed.G, computed.B, in.N};
    case AdjustChannel::Red: return {computed.R, in.G, in.B, in.N};
    case AdjustChannel::Green: return {in.R, computed.G, in.B, in.N};
    case AdjustChannel::Blue: return {in.R, in.G, computed.B, in.N};
    case AdjustChannel::Alpha: break;
    }
    // For Alpha all three computed values came from N, so R carries the new transparency.
    return {in.R, in.G, in.B, computed.R};
}

// Brings channels that left 0..255 back, each passing half of its excess or
// deficit to the other two: blue first, then green, then red, repeated.
void Balance(int& b, int& g, int& r)
{
    // Example: b = 300, g = 200, r = 200. b is 45 over, so g and r each gain 22 (integer halving
    // drops the odd one) and b becomes 255; all are then in range and the loop ends after one
    // pass.
    const auto inRange = [](int value) { return value >= 0 && value <= 255; };
    // Each pass halves what is out of range; far fewer passes always do.
    constexpr int MaxPasses = 64;
    for (int pass = 0; pass < MaxPasses && !(inRange(b) && inRange(g) && inRange(r)); ++pass) {
        // With all three on one side no channel can absorb the excess, so they go straight to the
        // bound.
        if (b <= 0 && g <= 0 && r <= 0)
            b = g = r = 0;
        if (b >= 255 && g >= 255 && r >= 255)
            b = g = r = 255;
        const auto settle = [](int& channel, int& other1, int& other2) {
            if (channel < 0) {
                const int half = channel / 2;
                other1 += half;
                other2 += half;
                channel = 0;
            }
            if (channel > 255) {
                const int half = (channel - 255) / 2;
                other1 += half;
                other2 += half;
                channel = 255;
            }
        };
        settle(b, g, r);
        settle(g, b, r);
        settle(r, g, b);
    }
}

// The mean grey of every cell, special ones read through their low bytes.
int MeanGrey(const PixelBuffer& buffer)
{
    int64_t sum = 0;
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y) {
            const int32_t color = buffer.at(x, y, ColourPlane);
            sum += (GetRed(color) + GetGreen(color) + GetBlue(color)) / 3;
        }
    const int64_t cells = (static_cast<int64_t>(buffer.MaxX()) + 1) * (static_cast<int64_t>(buffer.MaxY()) + 1);
    return static_cast<int>(sum / cells);
}

void Contrast(PixelBuffer& buffer, int16_t bitDepth, AdjustChannel channel, int slider)
{
    const int mean = MeanGrey(buffer);
    // k works out to slider / 50: 0 flattens every value to the mean, 50 is identity, 100 doubles
    // distances. Example: mean 100, slider 75 gives k = 1.5, so 200 maps to 250 and 220 to 280.
    const float k = static_cast<float>((slider / 100.0 * 200 - 100 + 100) / 100);
    Curve curve{};
    for (int i = 0; i <= 255; ++i)
        curve[static_cast<std::size_t>(i)] = RoundHalfEvenToInt((i - mean) * static_cast<double>(k) + mean);
    const auto at = [&curve](int value) { return curve[static_cast<std::size_t>(Clamp255(value))]; };
    AdjustCells(buffer, bitDepth, [&](Values v) {
        const bool alpha = channel == AdjustChannel::Alpha;
        // For Alpha the three values are equal, so they are either all in range or all past the
        // same bound.
        int b = at(alpha ? v.N : v.B);
        int g = at(alpha ? v.N : v.G);
        int r = at(alpha ? v.N : v.R);
        Balance(b, g, r);
        return KeepChosen(v, {r, g, b, v.N}, channel);
    });
}

void Saturation(PixelBuffer& buffer, int16_t bitDepth, AdjustChannel channel, int slider)
{
    // k works out to slider / 50 - 1. Example: 200, 100, 0 has grey 100; at slider 100 (k = 1) it
    // becomes 300, 100, -100, stored as 255, 100, 0.
    const double k = static_cast<float>((slider / 100.0 * 200 - 100) / 100);
    AdjustCells(buffer, bitDepth, [&](Values v) {
        const bool alpha = channel == AdjustChannel::Alpha;
        const int red = alpha ? v.N : v.R;
        const int green = alpha ? v.N : v.G;
        const int blue = alpha ? v.N : v.B;
        const int grey = (red + green + blue) / 3;
        const auto saturate = [&](int value) { return RoundHalfEvenToInt(value + (value - grey) * k); };
        return KeepChosen(v, {saturate(red), saturate(green), saturate(blue), v.N}, channel);
    });
}

void Gamma(PixelBuffer& buffer, int16_t bitDepth, AdjustChannel channel, int slider)
{
    // The floor of 1 keeps slider 0 from dividing by zero (exponent 100); slider 50 gives exponent
    // 1, slider 100 gives 0.5, so 64 becomes 128.
    const double t = std::max(slider / 100.0 * 200, 1.0);
    const double exponent = 1 / (t / 100);
    Curve curve{};
    for (int i = 0; i <= 255; ++i)
        curve[static_cast<std::size_t>(i)] = RoundHalfEvenToInt(255 * std::pow(i / 255.0, exponent));
    ApplyCurve(buffer, bitDepth, channel, curve);
}

void Brightness(PixelBuffer& buffer, int16_t bitDepth, AdjustChannel channel, int slider)
{
    // Each slider step moves values by 5: slider 100 adds 250, slider 0 subtracts 250.
    const int shift = (slider - AdjustSettings::Neutral) * 5;
    Curve curve{};
    for (int i = 0; i <= 255; ++i)
        curve[static_cast<std::size_t>(i)] = i + shift;
    ApplyCurve(buffer, bitDepth, channel, curve);
}

} // namespace

void ApplyAdjustments(const PixelBuffer& backup, PixelBuffer& buffer, const AdjustSettings& settings,
                      int16_t bitDepth)
{
    buffer = backup;
    const AdjustChannel channel = settings.Channel;
    // A neutral slider skips its pass, so with all four neutral the buffer equals the backup, with
    // no clamping or depth reduction.
    if (settings.Contrast != AdjustSettings::Neutral)
        Contrast(buffer, bitDepth, channel, settings.Contrast);
    if (settings.Saturation != AdjustSettings::Neutral)
        Saturation(buffer, bitDepth, channel, settings.Saturation);
    if (settings.Gamma != AdjustSettings::Neutral)
        Gamma(buffer, bitDepth, channel, settings.Gamma);
    if (settings.Brightness != AdjustSettings::Neutral)
        Brightness(buffer, bitDepth, channel, settings.Brightness);
}

} // namespace glimworth
