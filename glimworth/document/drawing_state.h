#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/special_colors.h"

namespace glimworth {

// Drawing colours and view values shared by the window, the canvas and the dialogs.
struct DrawingState {
    int32_t ForeColor = RGB(0, 0, 0);
    int32_t BackColor = RGB(255, 255, 255);
    int32_t DialogColor = 0;  // colour handed to and returned by the colour dialog
    int16_t PixelSize = 32;   // zoom: screen pixels per image pixel, 1..48
    std::string SpraySize = "6";
    std::string PenShape = "SSquare";
    int16_t ToolIndex = 6;

    // Checkerboards behind transparent and screen-inverse pixels; fixed.
    static constexpr int32_t GridColor1 = RGB(255, 255, 255);
    static constexpr int32_t GridColor2 = RGB(201, 201, 201);
    static constexpr int32_t InvGridColor1 = RGB(54, 54, 54);
    static constexpr int32_t InvGridColor2 = RGB(228, 228, 228);
    static constexpr int16_t GridSize = 8;
    static constexpr int32_t InvBackColor = RGB(128, 128, 128);
};

} // namespace glimworth
