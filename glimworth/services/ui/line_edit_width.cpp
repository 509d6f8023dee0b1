#include "glimworth/services/ui/line_edit_width.h"

#include <cmath>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace glimworth {

namespace {
// The gap a line edit keeps on each side between its contents rectangle and
// its text, and the width of its text cursor.
constexpr int InnerMargin = 2;
constexpr int CursorWidth = 1;
} // namespace

int LineEditWidthFor(const QLineEdit& box, const QString& text)
{
    // The frame option as the box describes itself to its style.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;

    const QMargins margins = box.textMargins();
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(box.font()).horizontalAdvance(text)));
    const QSize contents(advance + CursorWidth + 2 * InnerMargin + margins.left() + margins.right(),
                         box.sizeHint().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

} // namespace glimworth
