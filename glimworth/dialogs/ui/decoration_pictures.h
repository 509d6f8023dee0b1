#pragma once
#include <QPixmap>

namespace glimworth {

// The 32 x 32 pictures beside the size and angle boxes: a double arrow
// across, one up and down, and a turning arrow.
QPixmap HorizontalArrowPicture();
QPixmap VerticalArrowPicture();
QPixmap TurningArrowPicture();

} // namespace glimworth
