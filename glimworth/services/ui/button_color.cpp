#include "glimworth/services/ui/button_color.h"

#include <QPushButton>

#include "glimworth/services/colour_procedures.h"

namespace glimworth {

void PaintButtonColor(QPushButton& button, int32_t color)
{
    button.setStyleSheet(QString("background-color: rgb(%1, %2, %3);")
                             .arg(GetRed(color))
                             .arg(GetGreen(color))
                             .arg(GetBlue(color)));
}

} // namespace glimworth
