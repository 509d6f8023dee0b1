#include "glimworth/services/ui/form_font.h"

#include <QWidget>

namespace glimworth {

void SetFormFont(QWidget& window, bool useNewFont)
{
    if (!useNewFont)
        return;
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    // Parents first: a child that only inherits its font follows its parent.
    for (QWidget* widget : widgets) {
        if (widget->font().family() != "Tahoma")
            continue;
        QFont font = widget->font();
        font.setFamily("Segoe UI");
        widget->setFont(font);
    }
}

void SetDesignFont(QWidget& window)
{
    QFont font("Tahoma");
    font.setPointSizeF(8.25);
    window.setFont(font);
}

} // namespace glimworth
