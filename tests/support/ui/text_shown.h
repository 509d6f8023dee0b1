#pragma once
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace glimworth {

// Whether a text box shows a text whole: painted with the cursor at the
// text's end, the text has not scrolled, so the cursor stands the text's
// whole advance right of where it stands at the text's start. Leaves the
// text in the box with the cursor at its start.
inline bool ShowsWhole(QLineEdit& box, const QString& text)
{
    box.setText(text);
    box.grab();
    const int end = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    box.home(false);
    box.grab();
    const int start = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    return end - start >= QFontMetrics(box.font()).horizontalAdvance(text);
}

// Whether a label has room for its whole text on one line.
inline bool ShowsWhole(const QLabel& label)
{
    return label.contentsRect().width() >= label.fontMetrics().horizontalAdvance(label.text());
}

} // namespace glimworth
