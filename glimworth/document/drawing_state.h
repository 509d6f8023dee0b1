#pragma once
#include <cstdint>
#include <string>

#include "glimworth/services/special_colors.h"

namespace glimworth {

// The gradient tool's styles, chosen beside the colour panel.
enum class GradientStyle { Up, Side, Diagonal, Center };

// Drawing colours, tool options and view values shared by the window, the
// canvas and the dialogs. The colour panel and the tool option buttons write
// them; the tools only read them.
struct DrawingState {
    int32_t ForeColor = RGB(0, 0, 0);
    int32_t BackColor = RGB(255, 255, 255);
    int32_t DialogColor = 0;  // colour handed to and returned by the colour dialog
    int16_t Alpha = 255;      // opacity of what the tools draw (the alpha slider)
    int16_t LineWidth = 1;    // line, rectangle and ellipse: 1..4 cells
    bool FillShapes = true;   // rectangle and ellipse filled rather than outlined
    GradientStyle Gradient = GradientStyle::Up;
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
