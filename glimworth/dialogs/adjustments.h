#pragma once
#include <cstdint>

#include "glimworth/document/selection.h"

namespace glimworth {

// The arithmetic of the Adjust Image dialog: brightness, contrast, gamma and
// saturation of a two-plane buffer, on all three colour channels, on one of
// them, or on the transparency plane. Each slider runs 0..100 with 50
// neutral.

enum class AdjustChannel { All, Red, Green, Blue, Alpha };

struct AdjustSettings {
    static constexpr int Neutral = 50;
    int Brightness = Neutral;
    int Contrast = Neutral;
    int Gamma = Neutral;
    int Saturation = Neutral;
    AdjustChannel Channel = AdjustChannel::All;
};

// The buffer becomes the backup (same size) with every non-neutral
// adjustment applied in the order contrast, saturation, gamma, brightness,
// so nothing accumulates between two calls. Cells holding a special colour
// are left alone in both planes (yet count in the contrast's mean grey).
// Every changed value is held to 0..255, and a changed colour is brought to
// the image's depth: black or white at 1 bit, the 16 standard colours at 4.
void ApplyAdjustments(const PixelBuffer& backup, PixelBuffer& buffer, const AdjustSettings& settings,
                      int16_t bitDepth);

} // namespace glimworth
