#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Paint into the current image of a document. Only cells of the image, columns
// 0..MaxX and rows 0..MaxY, are ever written; the transparency reaches 32-bit
// images only, other depths keep their transparency plane.

// Whether (x, y) is a cell of the current image.
bool IsImageCell(const IconDocument& document, int x, int y);

// One cell.
void PlotPixel(IconDocument& document, int x, int y, int32_t color, int32_t transparency);

// The pencil's shapes: "SSquare" the cell, "MSquare" 3 x 3, "LSquare" 5 x 5,
// "SCircle" the cell and its four neighbours, "MCircle" 5 x 5 and "LCircle"
// 7 x 7 without their four corners.
struct PenShape {
    const char* Name;
    int Radius;          // the shape lies within -Radius..Radius both ways
    bool WithoutCorners; // the four cells (+-Radius, +-Radius) are left out
};

// The shape of that name; std::nullopt for any other name.
std::optional<PenShape> FindPenShape(std::string_view name);

// The pencil's shape centred on (x, y). Other names draw nothing.
void DrawPen(IconDocument& document, const std::string& penShape, int x, int y, int32_t color, int32_t transparency);

} // namespace glimworth
