#pragma once
#include <cstdint>

#include "glimworth/document/selection.h"

namespace glimworth {

// The per-cell colour effects of the Effects menu. Cells holding a special
// colour are never changed, and the transparency plane is not touched.

// The mean of a colour's three channels, rounded (a sum divided by 3 never
// ends in a half).
int GreyLevel(int32_t color);

// Each cell takes the blend from the back colour (grey level 0) to the fore
// colour (255) at its grey level.
void TwoToneBuffer(PixelBuffer& buffer, int32_t foreColor, int32_t backColor);

// Each cell takes the ramp from black (grey level 0) through the fore colour
// (128) toward white at its grey level.
void ColorizeBuffer(PixelBuffer& buffer, int32_t foreColor);

// Each cell becomes the grey of its grey level.
void GreyscaleBuffer(PixelBuffer& buffer);

// Each cell becomes its inverse colour.
void InvertBuffer(PixelBuffer& buffer);

} // namespace glimworth
