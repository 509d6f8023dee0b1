#pragma once
#include <QPixmap>

#include "glimworth/services/questions.h"

class QWidget;

namespace glimworth {

// The picture a message box shows for its kind, in every program: the icon
// of user32.dll that Windows shows, mapped as every system icon is to the
// desktop theme's icon of the same meaning, or the style's own where no
// theme has it; at the style's size for message-box icons, or at most
// `fitting` pixels square where the box has less room. None has none.
QPixmap MessageIconPixmap(MessageIcon icon, const QWidget& box, int fitting = 0);

} // namespace glimworth
