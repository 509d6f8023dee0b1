/*
 * Lists the sixteen fixed colours of 4-bit images and tests whether a colour is one of them.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "glimworth/services/special_colors.h"

namespace glimworth {

// The fixed 16-colour palette of 4-bit images, in its stored order.
inline constexpr std::array<int32_t, 16> Standard16Colors = {
    RGB(0, 0, 0),     RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
    RGB(255, 0, 0),   RGB(128, 0, 0),     RGB(255, 255, 0),   RGB(128, 128, 0),
    RGB(0, 255, 0),   RGB(0, 128, 0),     RGB(0, 255, 255),   RGB(0, 128, 128),
    RGB(0, 0, 255),   RGB(0, 0, 128),     RGB(255, 0, 255),   RGB(128, 0, 128),
};

// A linear search over the sixteen entries; only an exact match of the whole value counts.
inline bool IsStandard16Color(int32_t colour)
{
    return std::find(Standard16Colors.begin(), Standard16Colors.end(), colour) != Standard16Colors.end();
}

} // namespace glimworth
