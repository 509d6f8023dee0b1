#pragma once
#include <QDialog>

#include "glimworth/services/ui/twips.h"

namespace glimworth {

// The editor's fixed dialogs are designed in twips: a fixed frame with a
// close box, centred on its owner, controls at design positions.

inline void SetFixedDialogFrame(QDialog& dialog, const char* name, const char* caption, int widthTwips,
                                int heightTwips)
{
    dialog.setObjectName(name);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QString::fromUtf8(caption));
    dialog.setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

// A control named as in the design, at its design position in twips.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return widget;
}

} // namespace glimworth
