/*
 * Recolours a pixel buffer one cell at a time. A shared visitor walks the colour plane, passes
 * over special colours, and stores whatever a per-effect function returns for each other cell. Two
 * Tone and Colorize first fill a lookup ramp indexed by grey level, so each cell then costs a
 * single table read. Greyscale and Invert compute each new colour directly.
 */
#include "glimworth/canvas/effects/colour_effects.h"

#include <algorithm>
#include <array>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {


// A colour for each grey level; entry 256 only completes the upper half of
// the Colorize ramp and is never taken.
using ColourRamp = std::array<int32_t, 257>;

template <typename Change>
void ForEachVisibleCell(PixelBuffer& buffer, Change change)
{
    // Both bounds are inclusive, because MaxX and MaxY are the last indices rather than sizes.
    for (int x = 0; x <= buffer.MaxX(); ++x)
        for (int y = 0; y <= buffer.MaxY(); ++y) {
            int32_t& color = buffer.at(x, y, PixelSlab::ColourPlane);
            if (!IsSpecialColor(color))
                color = change(color);
        }
}

void ApplyRamp(PixelBuffer& buffer, const ColourRamp& ramp)
{
    // GreyLevel is clamped to 0..255, so the index always stays inside the ramp.
    ForEachVisibleCell(buffer, [&](int32_t color) { return ramp[static_cast<std::size_t>(GreyLevel(color))]; });
}

} // namespace

int GreyLevel(int32_t color)
{
    // For example, RGB(10, 20, 31) sums to 61, and 61 / 3 = 20.33 rounds to 20.
    return std::clamp(RoundHalfEvenToInt((GetRed(color) + GetGreen(color) + GetBlue(color)) / 3.0), 0, 255);
}

void TwoToneBuffer(PixelBuffer& buffer, int32_t foreColor, int32_t backColor)
{
    ColourRamp ramp{};
    for (int i = 0; i <= 255; ++i)
        ramp[static_cast<std::size_t>(i)] = BlendColors(backColor, foreColor, i);
    ApplyRamp(buffer, ramp);
}

void ColorizeBuffer(PixelBuffer& buffer, int32_t foreColor)
{
    ColourRamp ramp{};
    // Level i blends black toward the fore colour with weight 2i, so level 64 gets weight 128,
    // about halfway.
    for (int i = 0; i <= 128; ++i)
        ramp[static_cast<std::size_t>(i)] = BlendColors(Black, foreColor, 2 * i);
    // The upper half starts over entry 128: the fore colour itself.
    for (int i = 0; i <= 128; ++i)
        ramp[static_cast<std::size_t>(128 + i)] = BlendColors(foreColor, White, 2 * i);
    ApplyRamp(buffer, ramp);
}

void GreyscaleBuffer(PixelBuffer& buffer)
{
    ForEachVisibleCell(buffer, [](int32_t color) {
        const int grey = GreyLevel(color);
        // The one grey level goes into all three channels.
        return RGB(grey, grey, grey);
    });
}

void InvertBuffer(PixelBuffer& buffer) { ForEachVisibleCell(buffer, InvertColor); }

} // namespace glimworth
