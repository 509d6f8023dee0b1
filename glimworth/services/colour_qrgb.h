#pragma once
#include <cstdint>

#include <QColor>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

// Between the editor's colour values (red in the low byte) and the toolkit's
// opaque pixels. Special colours keep only their three low bytes.
inline QRgb ToQRgb(int32_t color) { return qRgb(GetRed(color), GetGreen(color), GetBlue(color)); }
inline int32_t FromQRgb(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

} // namespace glimworth
