#include "glimworth/services/ui/button_color.h"

#include <QPushButton>

#include "glimworth/services/colour_procedures.h"

namespace glimworth {

void PaintButtonColor(QPushButton& button, int32_t color)
{
    // With a border of its own the face is drawn flat: the style's shading
    // would lighten the colour the button stands for.
    button.setStyleSheet(QString("background-color: rgb(%1, %2, %3); border: 1px solid palette(dark);")
                             .arg(GetRed(color))
                             .arg(GetGreen(color))
                             .arg(GetBlue(color)));
}

} // namespace glimworth
